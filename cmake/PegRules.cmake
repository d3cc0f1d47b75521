# The rules and what they stand on: the checked arithmetic, the faults, the
# checked array (base/), the board types, the start positions, the cell
# geometry and the play logic (game/). It links no Qt and gets no Qt include
# path, so an include of Qt in any of these files breaks the build. Shared by
# the program's build and the fuzzer's, which compiles it with its own
# instrumentation.
function(peg_add_rules_library name source_root)
  file(GLOB sources CONFIGURE_DEPENDS
    ${source_root}/base/*.cpp ${source_root}/base/*.h
    ${source_root}/game/*.cpp ${source_root}/game/*.h)
  add_library(${name} STATIC ${sources})
  # Its include path is a folder of the build that holds links to game/ and
  # base/ only, not the source root: an include of the toolkit, the drawing
  # or the window from here finds no file, so the layers hold by the build.
  set(include_root ${CMAKE_CURRENT_BINARY_DIR}/${name}_include)
  file(MAKE_DIRECTORY ${include_root})
  foreach(layer IN ITEMS base game)
    file(CREATE_LINK ${source_root}/${layer} ${include_root}/${layer} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${include_root})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()
