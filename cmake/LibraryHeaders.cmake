# Gives a library the headers of its own folder under src/, included as "<folder>/Name.h",
# and no others: each library has an include root of its own in the build tree holding a
# link to each header of its folder (not of its subfolders, which are libraries of their
# own). A header of a library that is not linked is then not found, so a wrong include fails
# to build.
function(terragrid_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src/${folder}
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder}/${header} ${root}/${folder}/${header}
         SYMBOLIC)
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
