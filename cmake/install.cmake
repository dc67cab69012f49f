# Installation for hosts. By default only what a host of the platform needs:
# the catalog library, its public header with the export header, and the
# CMake package (find_package(ttenums), target ttenums::ttenums). The
# platform's own registry library is named like our stand-in (libtesvo.so,
# tesvo.dll), so the stand-in, its headers and its target ttenums::tesvo go
# in only when asked for, as the component `registry`:
#
#   cmake --install build --prefix P                        # the catalog
#   cmake --install build --prefix P --component registry   # adds the stand-in
#
# A host's project then says find_package(ttenums COMPONENTS registry).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TTENUMS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ttenums)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME catalog)

if(NOT WIN32)
  # The catalog finds the registry installed beside it.
  set_target_properties(ttenums tesvo PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

install(TARGETS ttenums EXPORT ttenumsTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES include/ttenums/ttenums.h ${PROJECT_BINARY_DIR}/include/ttenums/ttenums_export.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ttenums)
if(TTENUMS_RUNTIME_DLLS)
  install(FILES ${TTENUMS_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(EXPORT ttenumsTargets NAMESPACE ttenums:: DESTINATION ${TTENUMS_CMAKE_DIR})
configure_package_config_file(cmake/ttenumsConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ttenumsConfig.cmake INSTALL_DESTINATION ${TTENUMS_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ttenumsConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ttenumsConfig.cmake ${PROJECT_BINARY_DIR}/ttenumsConfigVersion.cmake
  DESTINATION ${TTENUMS_CMAKE_DIR})

# The stand-in registry, only on request.
install(TARGETS tesvo EXPORT ttenumsRegistryTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT registry EXCLUDE_FROM_ALL
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT registry EXCLUDE_FROM_ALL
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT registry EXCLUDE_FROM_ALL)
install(FILES registry/TypeManager.h ${PROJECT_BINARY_DIR}/registry/tesvo_export.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/registry COMPONENT registry EXCLUDE_FROM_ALL)
install(FILES tesvo/include/tesvo/store.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tesvo COMPONENT registry EXCLUDE_FROM_ALL)
install(EXPORT ttenumsRegistryTargets NAMESPACE ttenums:: DESTINATION ${TTENUMS_CMAKE_DIR}
  COMPONENT registry EXCLUDE_FROM_ALL)
