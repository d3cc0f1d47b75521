# Each layer of the program is a static library of its own, and what a layer
# may include is held by the build, not by convention.
#
# Includes are written from the source root ("toolkit/TPanel.h"), so the
# source root itself is on no layer's include path. Instead each layer gets
# a folder in the build tree holding symbolic links to the source folders it
# may use, and nothing else: an include that goes upward, or sideways to a
# layer not listed, names a file that is not there and fails to compile. The
# folder is the layer's own (PRIVATE): linking a lower layer brings its code
# and Qt's include path, never the lower layer's view of the sources, so
# what a layer sees is exactly the list it gives here.
#
# PEG_SOURCE_ROOT is the repository's root; the fuzzer's project, which builds
# the rules with its own instrumentation, sets it too.
function(peg_layer_sees target)
  set(root ${CMAKE_BINARY_DIR}/layer-include/${target})
  # Links are removed, not followed: the sources stay as they are.
  file(REMOVE_RECURSE ${root})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PEG_SOURCE_ROOT}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
  # For the programs that test one layer through that layer's own view.
  set_property(TARGET ${target} PROPERTY PEG_INCLUDE_ROOT ${root})
endfunction()
