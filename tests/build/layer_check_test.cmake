# Builds the planted two-layer project once per include of the table below and expects the
# build of the lower library alone (`--target lower`) to refuse the includes of the upper layer,
# quoted or in angle brackets, and to accept its own headers and system headers.
# -DK39_CMAKE_DIR=<the layer check's folder> -DPLANTED=<planted project> -DWORK=<scratch folder>
# -DGENERATOR=<CMake generator>
cmake_minimum_required(VERSION 3.25)

# include line | expected: refused or built
set(cases
    "#include \"upper/upper.h\"" refused
    "#include <upper/upper.h>" refused
    "#  include   <upper/upper.h> // spaced" refused
    "#include <lower/lower.h>" built
    "#include \"lower.h\"" built
    "#include <vector>" built)

file(REMOVE_RECURSE "${WORK}")
file(COPY "${PLANTED}/" DESTINATION "${WORK}/source")
set(source "${WORK}/source")
set(build "${WORK}/build")
file(WRITE "${source}/lower/lower.cpp" "int lowerValue() { return 1; }\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${GENERATOR}"
                        "-DK39_CMAKE_DIR=${K39_CMAKE_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the planted project does not configure:\n${output}")
endif()

set(failures)
while(cases)
    list(POP_FRONT cases line expected)
    file(WRITE "${source}/lower/lower.cpp" "${line}\n#include \"lower.h\"\nint lowerValue() { return 1; }\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target lower
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        set(outcome built)
    else()
        set(outcome refused)
    endif()
    if(NOT outcome STREQUAL expected)
        list(APPEND failures "`${line}`: ${outcome}, expected ${expected}\n${output}")
    elseif(outcome STREQUAL refused)
        # The refusal names the file and the line, in the form it was written.
        string(REGEX REPLACE " *//.*" "" named "${line}")
        string(REGEX REPLACE "^# *include +" "#include " named "${named}")
        string(FIND "${output}" "lower/lower.cpp: ${named}" at)
        if(at EQUAL -1)
            list(APPEND failures "`${line}`: refused without naming `lower/lower.cpp: ${named}`:\n${output}")
        endif()
    endif()
endwhile()

if(failures)
    list(JOIN failures "\n" failures)
    message(FATAL_ERROR "${failures}")
endif()
