# What `cmake --install` puts under the prefix: the two shared libraries, the headers an
# application needs, the CMake package (find_package(Ostrana) -> Ostrana::client) and ostrana.pc.
#
# Headers keep the names they have in the source tree. include/ostrana/X.h is installed as
# <prefix>/include/ostrana/X.h, and every library header that those reach, directly or through
# each other, keeps its path below <prefix>/include/ostrana (platform/core/SmartPtr.h becomes
# <prefix>/include/ostrana/platform/core/SmartPtr.h). An application puts <prefix>/include and
# <prefix>/include/ostrana on its include path (both packages do) and includes "ostrana/X.h".
# Nothing else is installed: no implementation header that the public ones do not reach.

# Sets ${out} to the project-relative paths of inRoots and of every header they include,
# directly or not. An include that names no file of the project (the generated version header)
# is left out; the scanned headers re-run the configuration when they change.
function(ostrana_header_closure out)
  set(todo ${ARGN})
  set(seen)
  while(todo)
    list(POP_FRONT todo file)
    if(file IN_LIST seen)
      continue()
    endif()
    if(NOT file MATCHES "^(include/ostrana|platform|runtime)/")
      message(FATAL_ERROR "an installed header reaches ${file}, which is not the library's")
    endif()
    list(APPEND seen ${file})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${PROJECT_SOURCE_DIR}/${file})
    file(STRINGS ${PROJECT_SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
      if(EXISTS ${PROJECT_SOURCE_DIR}/${target})
        list(APPEND todo ${target})
      elseif(EXISTS ${PROJECT_SOURCE_DIR}/include/${target})
        list(APPEND todo include/${target})
      elseif(NOT EXISTS ${OSTRANA_GENERATED_INCLUDE}/${target})
        message(FATAL_ERROR "${file} includes \"${target}\", which is not in the project")
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

file(GLOB OSTRANA_PUBLIC_ROOTS CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/include/ostrana/*.h)
ostrana_header_closure(OSTRANA_INSTALLED_HEADERS ${OSTRANA_PUBLIC_ROOTS})
foreach(header IN LISTS OSTRANA_INSTALLED_HEADERS)
  get_filename_component(dir ${header} DIRECTORY)
  string(REGEX REPLACE "^include/ostrana/?" "" dir "${dir}")
  install(FILES ${PROJECT_SOURCE_DIR}/${header}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ostrana/${dir} COMPONENT development)
endforeach()
install(FILES ${OSTRANA_GENERATED_INCLUDE}/ostrana/Version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ostrana COMPONENT development)

# The client library finds the shared runtime beside it wherever the prefix is.
set_target_properties(ostrana_shared ostrana_client PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ostrana_shared ostrana_client EXPORT OstranaTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development)

set(OSTRANA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Ostrana)
install(EXPORT OstranaTargets NAMESPACE Ostrana:: DESTINATION ${OSTRANA_CMAKE_DIR}
        COMPONENT development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OstranaConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/OstranaConfig.cmake
                              INSTALL_DESTINATION ${OSTRANA_CMAKE_DIR})
# Before 1.0 a new minor version may break what the previous one offered.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OstranaConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OstranaConfig.cmake ${PROJECT_BINARY_DIR}/OstranaConfigVersion.cmake
        DESTINATION ${OSTRANA_CMAKE_DIR} COMPONENT development)

# ostrana.pc names its prefix relative to where it is installed, so that the tree may move.
file(RELATIVE_PATH OSTRANA_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" OSTRANA_PC_TO_PREFIX "${OSTRANA_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/ostrana.pc.in ${PROJECT_BINARY_DIR}/ostrana.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ostrana.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)
