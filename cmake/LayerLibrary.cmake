# Each folder of the engine and of the game is its own static library, and a
# library is compiled seeing the headers of its own folder and of the
# libraries it links, nothing else. So the link graph is the layer graph: an
# include that goes the wrong way names a header the compiler cannot find,
# and the build fails at that line.
#
# kova_layer_library(<target> [<prefix>])
#   Called from a folder's own CMakeLists.txt. Makes <target> a static
#   library whose headers its users include as "<prefix>/<folder>/Name.h"
#   (or "<folder>/Name.h" without a prefix). Only the folder itself is
#   exposed, through a link in the build tree; add the folder's sources and
#   link the libraries below it as usual (PUBLIC where its headers include
#   theirs).
function(kova_layer_library target)
  set(prefix "${ARGV1}")
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  if(prefix)
    set(parent "${root}/${prefix}")
  else()
    set(parent "${root}")
  endif()
  file(MAKE_DIRECTORY "${parent}")
  file(REMOVE "${parent}/${folder}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${parent}/${folder}" SYMBOLIC)
  add_library(${target} STATIC)
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC kova_options)
endfunction()
