# Writes the manual page from the program's --help and --version (run as
# cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=... -DOUTPUT=... -DBUILD_ASSETS=... -DINSTALLED_ASSETS=... -P ManPage.cmake).
# The run sees no XDG folders of the machine that builds, and its home folder shows as "~"; the
# build tree's assets folder is replaced by the installed one.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME --unset=TARVELO_ASSETS
                        ${HELP2MAN} --no-info --section=6 --name=a\ one-finger\ knife-throwing\ game
                        --include=${INCLUDE} --output=${OUTPUT}.tmp ${PROGRAM}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}")
endif()
file(READ ${OUTPUT}.tmp page)
# help2man writes each "-" of the text as "\-".
string(REPLACE "-" "\\-" build_assets "${BUILD_ASSETS}")
string(REPLACE "-" "\\-" installed_assets "${INSTALLED_ASSETS}")
string(REPLACE "${build_assets}" "${installed_assets}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
file(REMOVE ${OUTPUT}.tmp)
