# The update folder the programs, tests, benches and the demo read: laid under the build folder
# from update/ (see update/server/README.md), again whenever a file of update/ changes.
set(OXA_UPDATE_FOLDER ${CMAKE_BINARY_DIR}/update)
file(GLOB_RECURSE oxa_update_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/update/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/update.stamp
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/update -DDST=${OXA_UPDATE_FOLDER}
          -P ${CMAKE_SOURCE_DIR}/cmake/lay_update.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/update.stamp
  DEPENDS ${oxa_update_sources} ${CMAKE_SOURCE_DIR}/cmake/lay_update.cmake
  COMMENT "Laying the update folder"
  VERBATIM)
add_custom_target(update_folder ALL DEPENDS ${CMAKE_BINARY_DIR}/update.stamp)
