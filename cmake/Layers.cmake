# Each layer is a library. Outside the release build they are shared and may leave no symbol undefined,
# so a call against the direction of the dependencies fails to link.
# Clang leaves the sanitizers' runtime to the program, so a library of a sanitized build has it undefined.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND ROVANE_SANITIZERS))
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
  string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,--no-undefined")
endif()

# rovane_precompiled(<name> HEADERS <header>... LINKS <library>...)
function(rovane_precompiled name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(ROVANE_CORE_HEADERS <algorithm> <array> <chrono> <deque> <functional> <map> <memory> <optional>
    <ranges> <unordered_map> <variant> <vector> <QColor> <QDateTime> <QHash> <QImage> <QJsonArray>
    <QJsonDocument> <QJsonObject> <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QUrl>)
set(ROVANE_WIDGET_HEADERS ${ROVANE_CORE_HEADERS} <QEasingCurve> <QPainter> <QPainterPath> <QTextLayout>
    <QWidget>)
rovane_precompiled(precompiled_core HEADERS ${ROVANE_CORE_HEADERS} LINKS Qt6::Gui)
rovane_precompiled(precompiled_widgets HEADERS ${ROVANE_WIDGET_HEADERS} LINKS Qt6::Widgets)

# rovane_styles()
#
# Called in src/: the looks are written in style files, which the build makes into headers of constants at
# the same path below looks/ (View/AnchorStyles.style becomes View/AnchorStyles.h), all of them before
# any layer is compiled.
set(ROVANE_LOOKS ${PROJECT_BINARY_DIR}/looks)
function(rovane_styles)
  file(GLOB_RECURSE style_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.style)
  set(headers)
  foreach(style IN LISTS style_files)
    string(REGEX REPLACE "\\.style$" ".h" header ${ROVANE_LOOKS}/${style})
    get_filename_component(folder ${header} DIRECTORY)
    add_custom_command(OUTPUT ${header}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND StyleCompiler ${CMAKE_CURRENT_SOURCE_DIR}/${style} ${header}
      DEPENDS StyleCompiler ${style}
      COMMENT "Making the looks of ${style}" VERBATIM)
    list(APPEND headers ${header})
  endforeach()
  add_custom_target(Looks DEPENDS ${headers})
endfunction()

# rovane_library(<name> [WIDGETS] [MODULE] SOURCES <pattern>... [LINKS <library>...] [USES <library>...])
#
# A pattern is a path without its ending. LINKS are passed on to the layers above; USES are not.
# Only a WIDGETS library can include Qt Widgets. A MODULE is linked by nothing: the program loads it.
function(rovane_library name)
  cmake_parse_arguments(ARG "WIDGETS;MODULE" "" "SOURCES;LINKS;USES" ${ARGN})
  list(TRANSFORM ARG_SOURCES APPEND .cpp OUTPUT_VARIABLE source_patterns)
  list(TRANSFORM ARG_SOURCES APPEND .h OUTPUT_VARIABLE header_patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${source_patterns} ${header_patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  if(ARG_MODULE)
    add_library(${name} MODULE ${sources})
  else()
    add_library(${name} ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${ROVANE_LOOKS})
  add_dependencies(${name} Looks)
  target_link_libraries(${name} PUBLIC Qt6::Gui ${ARG_LINKS} PRIVATE ${ARG_USES})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM precompiled_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled_core)
  endif()
endfunction()

# rovane_views([EMBEDS <feature>...] [USES <library>...])
#
# Called in a feature's folder: builds its View/ as <Feature>Views, over the views that it embeds.
function(rovane_views)
  cmake_parse_arguments(ARG "" "" "EMBEDS;USES" ${ARGN})
  get_filename_component(feature ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  list(TRANSFORM ARG_EMBEDS APPEND Views)
  rovane_library(${feature}Views WIDGETS SOURCES View/* View/*/* LINKS CommonViews ${ARG_EMBEDS} ${ARG_USES})
  set_property(GLOBAL APPEND PROPERTY ROVANE_FEATURE_VIEWS ${feature}Views)
endfunction()

# rovane_model([MODELS <feature>...])
#
# Called in a feature's folder: builds its Model/ as <Feature>Model, over the core and the models of the
# features that it names.
function(rovane_model)
  cmake_parse_arguments(ARG "" "" "MODELS" ${ARGN})
  get_filename_component(feature ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  list(TRANSFORM ARG_MODELS APPEND Model)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS Model/*.cpp)
  if(sources)
    rovane_library(${feature}Model SOURCES Model/* Model/*/* LINKS Core ${ARG_MODELS})
  else()
    add_library(${feature}Model INTERFACE)
    target_link_libraries(${feature}Model INTERFACE Core ${ARG_MODELS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ROVANE_FEATURE_MODELS ${feature}Model)
endfunction()
