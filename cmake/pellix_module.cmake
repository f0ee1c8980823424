# How a module folder becomes a library that others can use only as declared.
#
# Every include names its module first ("table/table_view.h"). A library does not export the
# source root, where every folder would be in reach, but a folder of its own in the build tree
# holding one link named after the module. A module therefore sees its own headers and those
# of the modules it depends on, and an include of a module above it does not compile.

# The include folder that exposes only <folder> (a module, or e.g. "tests"); made once.
function(pellix_exposed_folder folder out)
  set(dir ${PROJECT_BINARY_DIR}/include/${folder})
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# pellix_module(<folder> [DEPENDS <module>...] [SOURCES <file>...] [EXCLUDE <regex>]
#               [LIBS <library>...] [PRIVATE_LIBS <library>...])
#
# Declares the library pellix_<folder>: by default every .cpp under <folder>/ (less those
# matching EXCLUDE), linked to the modules it DEPENDS on (pellix_<module>) and to LIBS, which
# its users see too, and to PRIVATE_LIBS, which they do not.
function(pellix_module folder)
  cmake_parse_arguments(M "" "EXCLUDE" "DEPENDS;SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  set(target pellix_${folder})
  if(M_SOURCES)
    set(sources ${M_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(M_EXCLUDE)
      list(FILTER sources EXCLUDE REGEX "${M_EXCLUDE}")
    endif()
  endif()
  set(modules)
  foreach(dependency IN LISTS M_DEPENDS)
    list(APPEND modules pellix_${dependency})
  endforeach()
  pellix_exposed_folder(${folder} include_dir)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${modules} ${M_LIBS} PRIVATE ${M_PRIVATE_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE ${modules} ${M_LIBS})
  endif()
endfunction()
