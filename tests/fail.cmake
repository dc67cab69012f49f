# A test that fails with MESSAGE: stands in for a suite that could not be built.
#   cmake -DMESSAGE=... -P fail.cmake
message(FATAL_ERROR "${MESSAGE}")
