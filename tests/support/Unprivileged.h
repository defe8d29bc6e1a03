#pragma once
// Permission bits do not stop root, and the tests run as root in CI. A test of a permission case
// runs it in a forked child that first drops to the unprivileged user "nobody".
#include <sys/types.h>

#include <string>

namespace testing_support {

struct UnprivilegedUser {
  uid_t uid;
  gid_t gid;
};

// The user a child drops to: "nobody" when the tests run as root, else the user running them.
UnprivilegedUser unprivilegedUser();

// In a forked child: gives up root for good (groups, then group, then user). Returns "" when done
// or already unprivileged, else why it failed.
std::string dropPrivileges();

}  // namespace testing_support
