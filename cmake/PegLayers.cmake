# The layers of the program, from the ground up. Each folder is one layer
# and one static library, and a layer uses only the layers its row lists,
# all of them in rows before its own. The table is the one place that says
# so: each library links what its row lists and nothing more, and the build
# refuses a source whose includes reach a layer its row does not list
# (cmake/CheckLayerIncludes.cmake, run for every library and program).
#
# A row is: the folder, its library, then what it uses: layers by folder,
# then libraries of the system by target name.
function(peg_layer folder library)
  get_property(layers GLOBAL PROPERTY PEG_LAYERS)
  foreach(use IN LISTS ARGN)
    if(NOT use MATCHES "::" AND NOT use IN_LIST layers)
      message(FATAL_ERROR "layer ${folder} uses ${use}, which is no layer in a row before its own")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PEG_LAYERS ${folder})
  set_property(GLOBAL PROPERTY PEG_LAYER_LIBRARY_${folder} ${library})
  set_property(GLOBAL PROPERTY PEG_LAYER_USES_${folder} ${ARGN})
  set_property(GLOBAL PROPERTY PEG_LAYER_OF_${library} ${folder})
endfunction()

#         folder                library                  uses
peg_layer(base                  pegsoritea_base)
peg_layer(game                  pegsoritea_rules         base)
peg_layer(toolkit/canvas        pegsoritea_canvas        Qt6::Gui)
peg_layer(toolkit/sound         pegsoritea_sound         Qt6::Core)
peg_layer(toolkit/application   pegsoritea_application   toolkit/sound toolkit/canvas Qt6::Widgets)
peg_layer(toolkit/widgets       pegsoritea_widgets       toolkit/application toolkit/canvas Qt6::Widgets)
peg_layer(toolkit/accessibility pegsoritea_accessibility toolkit/widgets Qt6::Widgets)
peg_layer(drawing               pegsoritea_drawing       toolkit/widgets toolkit/canvas base)
peg_layer(render                pegsoritea_render        drawing toolkit/accessibility toolkit/widgets
                                                         toolkit/canvas game
                                                         Qt6::Widgets)
peg_layer(app                   pegsoritea_app           render drawing toolkit/accessibility toolkit/widgets
                                                         toolkit/application toolkit/canvas game base
                                                         Qt6::Widgets)

# The layers a layer's sources may include from: its own and those of its
# row, in `var`.
function(peg_layer_sees folder var)
  set(seen ${folder})
  get_property(uses GLOBAL PROPERTY PEG_LAYER_USES_${folder})
  foreach(use IN LISTS uses)
    if(NOT use MATCHES "::")
      list(APPEND seen ${use})
    endif()
  endforeach()
  set(${var} ${seen} PARENT_SCOPE)
endfunction()

# The layers a program linking these layers' libraries may include from:
# those layers and everything below them, in `var`.
function(peg_layers_below var)
  set(seen)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo folder)
    if(folder IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${folder})
    peg_layer_sees(${folder} uses)
    list(APPEND todo ${uses})
  endwhile()
  set(${var} ${seen} PARENT_SCOPE)
endfunction()

# Script mode (the include check, and the suite's test of it) reads the
# table and stops here.
if(NOT CMAKE_PROJECT_NAME)
  return()
endif()

# Adds the folders of these layers (all of the table's when none is named),
# from the ground up.
function(peg_add_layers)
  set(folders ${ARGN})
  if(NOT folders)
    get_property(folders GLOBAL PROPERTY PEG_LAYERS)
  endif()
  foreach(folder IN LISTS folders)
    add_subdirectory(${PEG_SOURCE_ROOT}/${folder} ${CMAKE_BINARY_DIR}/${folder})
  endforeach()
endfunction()

# The library of the layer whose folder calls this, from the files given,
# linking what the layer's row lists. Includes are written from the source
# root ("toolkit/widgets/TPanel.h"), for every library, program and test:
# PEG_SOURCE_ROOT is the repository's root (the fuzzer's project sets it
# too), so a compiler's message names the source file itself.
function(peg_layer_library)
  file(RELATIVE_PATH folder ${PEG_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(library GLOBAL PROPERTY PEG_LAYER_LIBRARY_${folder})
  if(NOT library)
    message(FATAL_ERROR "${folder} is no layer of the table in cmake/PegLayers.cmake")
  endif()
  add_library(${library} STATIC ${ARGN})
  target_include_directories(${library} PUBLIC ${PEG_SOURCE_ROOT})
  get_property(uses GLOBAL PROPERTY PEG_LAYER_USES_${folder})
  foreach(use IN LISTS uses)
    if(NOT use MATCHES "::")
      get_property(use GLOBAL PROPERTY PEG_LAYER_LIBRARY_${use})
    endif()
    target_link_libraries(${library} PUBLIC ${use})
  endforeach()
  # A layer that sees no Qt has nothing for moc.
  peg_layers_below(below ${folder})
  set(qt OFF)
  foreach(layer IN LISTS below)
    get_property(uses GLOBAL PROPERTY PEG_LAYER_USES_${layer})
    if(uses MATCHES "Qt6::")
      set(qt ON)
    endif()
  endforeach()
  set_target_properties(${library} PROPERTIES AUTOMOC ${qt})
endfunction()

# The targets made in `dir` and the folders below it, in `var`.
function(peg_targets_under dir var)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    peg_targets_under(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${var} ${targets} PARENT_SCOPE)
endfunction()

# Gives every library and program of this project the include check, run
# before it is compiled and again whenever one of its files changes. A
# layer's library is held to its row of the table; a program (the game's
# entry, the tests, the benchmarks, the fuzzer) to the layers it links and
# those below them. It runs once the project's folders are all read, so it
# sees every target made.
function(peg_check_layer_includes)
  peg_targets_under(${CMAKE_CURRENT_SOURCE_DIR} targets)
  set(checks ${CMAKE_BINARY_DIR}/layer-check)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(files)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        continue()
      endif()
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${dir})
      if(source MATCHES "\\.(h|hpp|c|cc|cpp)$" AND EXISTS ${source})
        file(RELATIVE_PATH relative ${PEG_SOURCE_ROOT} ${source})
        if(NOT relative MATCHES "^\\.\\./")
          list(APPEND files ${source})
        endif()
      endif()
    endforeach()
    if(NOT files)
      continue()
    endif()
    # Where its includes are looked for: its own folders, then the source
    # root that every layer's library hands on.
    get_target_property(include_dirs ${target} INCLUDE_DIRECTORIES)
    set(roots)
    foreach(include_dir IN LISTS include_dirs)
      if(include_dir AND NOT include_dir MATCHES "\\$<" AND IS_DIRECTORY ${include_dir})
        list(APPEND roots ${include_dir})
      endif()
    endforeach()
    list(APPEND roots ${PEG_SOURCE_ROOT})
    list(REMOVE_DUPLICATES roots)

    get_property(layer GLOBAL PROPERTY PEG_LAYER_OF_${target})
    get_target_property(links ${target} LINK_LIBRARIES)
    set(linked)
    foreach(link IN LISTS links)
      get_property(link_layer GLOBAL PROPERTY PEG_LAYER_OF_${link})
      if(link_layer)
        list(APPEND linked ${link_layer})
      endif()
    endforeach()
    if(layer)
      # A layer is its whole folder: the program's entry in app/ too, and
      # a file the library does not list yet.
      file(GLOB folder_files ${PEG_SOURCE_ROOT}/${layer}/*.h ${PEG_SOURCE_ROOT}/${layer}/*.hpp
        ${PEG_SOURCE_ROOT}/${layer}/*.cpp ${PEG_SOURCE_ROOT}/${layer}/*.cc ${PEG_SOURCE_ROOT}/${layer}/*.c)
      list(APPEND files ${folder_files})
      list(REMOVE_DUPLICATES files)
      # Its links, made from its row, must still be its row.
      peg_layer_sees(${layer} seen)
      list(REMOVE_ITEM seen ${layer})
      foreach(link_layer IN LISTS linked)
        if(NOT link_layer IN_LIST seen)
          message(FATAL_ERROR "${target} links the library of ${link_layer}, which the row of ${layer} in cmake/PegLayers.cmake does not list")
        endif()
      endforeach()
      set(linked)
    endif()

    set(stamp ${checks}/${target}.stamp)
    # Written only when it changes, so a new configure checks nothing again.
    file(GENERATE OUTPUT ${checks}/${target}.cmake CONTENT
      "set(CHECK_TARGET [[${target}]])
set(CHECK_LAYER [[${layer}]])
set(CHECK_LINKED [[${linked}]])
set(CHECK_FILES [[${files}]])
set(CHECK_ROOTS [[${roots}]])
set(PEG_SOURCE_ROOT [[${PEG_SOURCE_ROOT}]])
")
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DCHECK_ARGS=${checks}/${target}.cmake -DCHECK_STAMP=${stamp}
        -P ${PEG_SOURCE_ROOT}/cmake/CheckLayerIncludes.cmake
      DEPENDS ${files} ${checks}/${target}.cmake
        ${PEG_SOURCE_ROOT}/cmake/CheckLayerIncludes.cmake ${PEG_SOURCE_ROOT}/cmake/PegLayers.cmake
      COMMENT "Checking the includes of ${target} against the layers"
      VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
  endforeach()
endfunction()
cmake_language(DEFER CALL peg_check_layer_includes)
