# The rules and what they stand on: the checked arithmetic, the faults, the
# checked array, the board types, the start positions, the cell geometry and
# the play logic. It links no Qt and gets no Qt include path, so an include
# of Qt in any of these files breaks the build. Shared by the program's
# build and the fuzzer's, which compiles it with its own instrumentation.
function(peg_add_rules_library name source_root)
  file(GLOB sources CONFIGURE_DEPENDS
    ${source_root}/base/*.cpp ${source_root}/base/*.h
    ${source_root}/game/*.cpp ${source_root}/game/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${source_root})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()
