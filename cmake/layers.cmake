# Sets `variable` to every source file below `folder`.
function(kerbside_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# One static library for one folder of src/, on top of the layers named after it.
function(kerbside_layer folder)
  kerbside_sources(sources ${folder})
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${folder} PUBLIC ${ARGN})
endfunction()
