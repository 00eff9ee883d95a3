# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# cmake -DTOOL=<contact sheet tool> -DFOLDER=<artifacts> -P CheckContactSheet.cmake
# Runs the tool and checks that it found no layout problem and wrote both
# sheets afresh. $QUILLON_ARTIFACTS, when set, is the folder.
if(DEFINED ENV{QUILLON_ARTIFACTS} AND NOT "$ENV{QUILLON_ARTIFACTS}" STREQUAL "")
    set(FOLDER $ENV{QUILLON_ARTIFACTS})
endif()
foreach(name contact-sheet.png contact-sheet@2x.png)
    file(REMOVE ${FOLDER}/${name})
endforeach()
execute_process(COMMAND ${TOOL} ${FOLDER} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the contact sheet tool failed (${result})")
endif()
foreach(name contact-sheet.png contact-sheet@2x.png)
    if(NOT EXISTS ${FOLDER}/${name})
        message(FATAL_ERROR "${FOLDER}/${name} was not written")
    endif()
    file(SIZE ${FOLDER}/${name} size)
    if(size EQUAL 0)
        message(FATAL_ERROR "${FOLDER}/${name} is empty")
    endif()
endforeach()
