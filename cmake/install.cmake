# Installation for hosts: the public headers, the catalog library, the
# stand-in registry and a package configuration, so that a host's project
# says find_package(ttenums) and links ttenums::ttenums (and ttenums::tesvo
# for the stand-in registry).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TTENUMS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ttenums)

if(NOT WIN32)
  # The catalog finds the registry installed beside it.
  set_target_properties(ttenums tesvo PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

install(TARGETS ttenums tesvo EXPORT ttenumsTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES include/ttenums/ttenums.h ${PROJECT_BINARY_DIR}/include/ttenums/ttenums_export.h
  DESTINATION include/ttenums)
install(FILES registry/TypeManager.h ${PROJECT_BINARY_DIR}/registry/tesvo_export.h
  DESTINATION include/registry)
install(FILES tesvo/include/tesvo/store.h DESTINATION include/tesvo)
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
