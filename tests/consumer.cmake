# Installs the project from BUILD_DIR twice and builds the host project in
# consumer/ against each install, and runs it:
#   - a default install (WORK_DIR/catalog), which must hold no stand-in
#     registry; the host brings a registry library of its own;
#   - a default install plus the component `registry` (WORK_DIR/full); the
#     host uses the stand-in.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=...
#         [-DTOOLCHAIN_FILE=...] [-DEMULATOR=wine] -P consumer.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${command}")
  endif()
endfunction()

set(toolchain "")
if(TOOLCHAIN_FILE)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()

# Builds consumer/ against the install in `prefix` into `build` and runs it.
function(build_and_run prefix build)
  # The package is found through ttenums_DIR: a cross build looks for
  # packages only under its target root, not in CMAKE_PREFIX_PATH.
  file(GLOB_RECURSE config ${prefix}/ttenumsConfig.cmake)
  if(NOT config)
    message(FATAL_ERROR "no ttenumsConfig.cmake under ${prefix}")
  endif()
  get_filename_component(config_dir ${config} DIRECTORY)
  run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/consumer -B ${build} -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${toolchain}
      -Dttenums_DIR=${config_dir} ${ARGN})
  run(${CMAKE_COMMAND} --build ${build})
  file(GLOB host ${build}/consumer_host ${build}/consumer_host.exe)
  if(EMULATOR)
    # The catalog DLL comes from the installed bin folder; a registry DLL of
    # the host's own lies beside the host, which Windows searches first.
    run(${CMAKE_COMMAND} -E env WINEPATH=${prefix}/bin ${EMULATOR} ${host})
  else()
    run(${host})
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})

# A default install holds nothing of the stand-in registry.
set(catalog ${WORK_DIR}/catalog)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${catalog})
file(GLOB_RECURSE stand_in ${catalog}/*tesvo* ${catalog}/*TypeManager*)
if(stand_in)
  message(FATAL_ERROR "a default install holds the stand-in registry: ${stand_in}")
endif()
build_and_run(${catalog} ${WORK_DIR}/own-registry -DOWN_REGISTRY=ON)

# On request it holds the stand-in, and the package gives ttenums::tesvo.
set(full ${WORK_DIR}/full)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${full})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${full} --component registry)
build_and_run(${full} ${WORK_DIR}/stand-in)
