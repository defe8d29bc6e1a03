/*
 * Chooses the user that a root process turns into, and makes the change. The order matters: once
 * the user is changed, the process may no longer change its groups.
 */
#include "support/Unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testing_support {

UnprivilegedUser unprivilegedUser() {
  if (geteuid() != 0) return {geteuid(), getegid()};
  const passwd* nobody = getpwnam("nobody");
  // Used when the system has no entry for "nobody".
  if (nobody == nullptr) return {65534, 65534};
  return {nobody->pw_uid, nobody->pw_gid};
}

std::string dropPrivileges() {
  if (geteuid() != 0) return "";
  const UnprivilegedUser user = unprivilegedUser();
  if (setgroups(0, nullptr) != 0) return std::string("setgroups: ") + std::strerror(errno);
  if (setresgid(user.gid, user.gid, user.gid) != 0) return std::string("setresgid: ") + std::strerror(errno);
  // Sets the real, effective and saved ids together; a saved id of 0 would let the process become
  // root again.
  if (setresuid(user.uid, user.uid, user.uid) != 0) return std::string("setresuid: ") + std::strerror(errno);
  if (geteuid() == 0) return "still root after setresuid";
  return "";
}

}  // namespace testing_support
