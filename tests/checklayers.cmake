# The window framework (src/ui) must stand on its own: no file of it includes a header of a
# layer above it, names a class, struct, enum, namespace or alias declared there, or
# carries the id of a window declared there.
#
#   cmake -DSOURCE_DIR=<repository> [-DFRAMEWORK_DIR=<dir>] [-DEXPECT=<faults>] [-DSHOW_NAMES=ON]
#         -P checklayers.cmake
#
# FRAMEWORK_DIR is the folder checked (src/ui by default). With EXPECT, a list of
# "file:name" faults, the check passes only when it reports exactly those: that is how the
# test proves it sees a planted fault. SHOW_NAMES lists the higher layers' names it knows.

cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
if(NOT FRAMEWORK_DIR)
    set(FRAMEWORK_DIR "${SOURCE_DIR}/src/ui")
endif()
set(higher_layers exam pages practice unit shell app)
set(lower_layers ui banks common)

# The names a folder's sources declare outside any braces: its classes, structs, enums,
# aliases and namespaces (what a namespace holds is named through it). A forward
# declaration ("class X;") declares nothing of its own.
function(declared_names out)
    set(names "")
    foreach(file IN LISTS ARGN)
        file(READ "${file}" text)
        string(REPLACE ";" "<semicolon>" text "${text}")
        # Brackets would hold list elements together.
        string(REPLACE "[" "<" text "${text}")
        string(REPLACE "]" ">" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        set(depth 0)
        foreach(line IN LISTS lines)
            if(depth EQUAL 0)
                if(line MATCHES "^using ([A-Za-z_][A-Za-z0-9_]*) =")
                    list(APPEND names "${CMAKE_MATCH_1}")
                elseif(line MATCHES "^(class|struct|enum class|enum struct|enum|namespace) +([A-Za-z_][A-Za-z0-9_]*)"
                       AND (line MATCHES "{" OR NOT line MATCHES "<semicolon>"))
                    list(APPEND names "${CMAKE_MATCH_2}")
                endif()
            endif()
            # Braces in texts and comments do not count.
            string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "" code "${line}")
            string(REGEX REPLACE "//.*" "" code "${code}")
            string(REGEX REPLACE "[^{]" "" opened "${code}")
            string(REGEX REPLACE "[^}]" "" closed "${code}")
            string(LENGTH "${opened}" o)
            string(LENGTH "${closed}" c)
            math(EXPR depth "${depth} + ${o} - ${c}")
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The window ids ("FormNN") the given sources carry.
function(window_ids out)
    set(ids "")
    foreach(file IN LISTS ARGN)
        file(STRINGS "${file}" lines REGEX "\"Form[0-9]+\"")
        foreach(line IN LISTS lines)
            string(REGEX MATCHALL "\"Form[0-9]+\"" found "${line}")
            list(APPEND ids ${found})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES ids)
    set(${out} "${ids}" PARENT_SCOPE)
endfunction()

set(higher_files "")
set(lower_files "")
foreach(layer IN LISTS higher_layers)
    file(GLOB found "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
    list(APPEND higher_files ${found})
endforeach()
foreach(layer IN LISTS lower_layers)
    file(GLOB found "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
    list(APPEND lower_files ${found})
endforeach()
file(GLOB checked "${FRAMEWORK_DIR}/*.h" "${FRAMEWORK_DIR}/*.cpp")
if(NOT checked)
    message(FATAL_ERROR "no sources in ${FRAMEWORK_DIR}")
endif()

# A name the framework or a layer below it declares too (a namespace a higher layer
# reopens, say) is the framework's own.
declared_names(higher_names ${higher_files})
declared_names(own_names ${lower_files})
list(REMOVE_ITEM higher_names ${own_names})
if(SHOW_NAMES)
    message(STATUS "${higher_names}")
endif()

set(higher_headers "")
foreach(file IN LISTS higher_files)
    get_filename_component(name "${file}" NAME)
    if(name MATCHES "\\.h$")
        list(APPEND higher_headers "${name}")
    endif()
endforeach()
window_ids(higher_ids ${higher_files})
window_ids(own_ids ${lower_files})
if(own_ids)
    list(REMOVE_ITEM higher_ids ${own_ids})
endif()

set(faults "")
foreach(file IN LISTS checked)
    get_filename_component(fileName "${file}" NAME)
    file(READ "${file}" text)
    string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${text}")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" header "${include}")
        if(header IN_LIST higher_headers)
            list(APPEND faults "${fileName}:${header}")
        endif()
    endforeach()
    # Every word of the file, comments included: the framework does not even talk of a
    # higher layer's types.
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${text}")
    list(REMOVE_DUPLICATES words)
    foreach(word IN LISTS words)
        if(word IN_LIST higher_names)
            list(APPEND faults "${fileName}:${word}")
        endif()
    endforeach()
    foreach(id IN LISTS higher_ids)
        string(FIND "${text}" "${id}" at)
        if(NOT at EQUAL -1)
            string(REPLACE "\"" "" bare "${id}")
            list(APPEND faults "${fileName}:${bare}")
        endif()
    endforeach()
endforeach()

list(SORT faults)
foreach(fault IN LISTS faults)
    message(STATUS "higher layer in the framework: ${fault}")
endforeach()
if(DEFINED EXPECT)
    set(expected ${EXPECT})
    list(SORT expected)
    if(NOT faults STREQUAL expected)
        message(FATAL_ERROR "expected the faults ${expected}, found ${faults}")
    endif()
elseif(faults)
    message(FATAL_ERROR "src/ui names a layer above it (see above)")
endif()
