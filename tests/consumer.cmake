# Installs the project from BUILD_DIR into WORK_DIR/install, builds the host
# project in consumer/ against the installed package, and runs it.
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

set(prefix ${WORK_DIR}/install)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(toolchain "")
if(TOOLCHAIN_FILE)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
# The package is found through ttenums_DIR: a cross build looks for packages
# only under its target root, not in CMAKE_PREFIX_PATH.
file(GLOB_RECURSE config ${prefix}/ttenumsConfig.cmake)
if(NOT config)
  message(FATAL_ERROR "no ttenumsConfig.cmake under ${prefix}")
endif()
get_filename_component(config_dir ${config} DIRECTORY)
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/consumer -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${toolchain} -Dttenums_DIR=${config_dir})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)

file(GLOB host ${WORK_DIR}/build/consumer_host ${WORK_DIR}/build/consumer_host.exe)
if(EMULATOR)
  # The DLLs come from the installed bin folder.
  run(${CMAKE_COMMAND} -E env WINEPATH=${prefix}/bin ${EMULATOR} ${host})
else()
  run(${host})
endif()
