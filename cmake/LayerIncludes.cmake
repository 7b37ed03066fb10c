# The layers' arrows, checked on every build: a source of a k39 target may include only the
# headers listed in its own target's sources and in those of the targets it links, directly
# or through others. A wrong arrow (a model file including a radio-link header, a dialog
# including the main window) stops the build and names the line.

set(K39_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

# The listed source files of `target`, as absolute paths (generated files are left out).
function(k39_listed_sources target out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(files)
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE)
        list(APPEND files "${source}")
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The listed sources of `target` and of every k39 target below it.
function(k39_sources_below target out)
    set(seen)
    set(pending ${target})
    set(files)
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET "${current}")
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(imported ${current} IMPORTED)
        get_target_property(type ${current} TYPE)
        if(imported OR type STREQUAL "INTERFACE_LIBRARY")
            continue()
        endif()
        k39_listed_sources(${current} listed)
        list(APPEND files ${listed})
        get_target_property(links ${current} LINK_LIBRARIES)
        if(links)
            # Layers stack: none may link back up to one above it.
            if(NOT current STREQUAL target AND target IN_LIST links)
                message(FATAL_ERROR "${target} and ${current} link each other (through their "
                                    "link lines): layers may only link the ones below them")
            endif()
            list(APPEND pending ${links})
        endif()
    endwhile()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Checks the includes of each target's sources before the target is built.
function(k39_check_layer_includes)
    foreach(target IN LISTS ARGN)
        k39_listed_sources(${target} checked)
        k39_sources_below(${target} allowed)
        set(dir ${CMAKE_CURRENT_BINARY_DIR}/layer-check)
        file(CONFIGURE OUTPUT ${dir}/${target}.cmake CONTENT
             "set(k39_target [[${target}]])\nset(k39_source_root [[${CMAKE_CURRENT_SOURCE_DIR}]])\nset(k39_checked [[${checked}]])\nset(k39_allowed [[${allowed}]])\n")
        add_custom_command(OUTPUT ${dir}/${target}.checked
            COMMAND ${CMAKE_COMMAND} -DK39_LAYER_LISTS=${dir}/${target}.cmake
                    -DK39_LAYER_STAMP=${dir}/${target}.checked -P ${K39_LAYER_CHECK_SCRIPT}
            DEPENDS ${checked} ${dir}/${target}.cmake ${K39_LAYER_CHECK_SCRIPT}
            COMMENT "Checking the includes of ${target} against the layers below it"
            VERBATIM)
        add_custom_target(${target}-layer-check DEPENDS ${dir}/${target}.checked)
        add_dependencies(${target} ${target}-layer-check)
    endforeach()
endfunction()
