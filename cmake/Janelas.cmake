# The desktop program. Every file under Fontes/ whose name starts with Form (a window) or Qt (any
# other Qt code: a widget, a model, the Qt side of a core service) goes into the window library
# versalto_janelas; Fontes/shell/main.cpp is the program versalto. The core never sees Qt.
find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets)

file(GLOB_RECURSE VERSALTO_FONTES_JANELAS CONFIGURE_DEPENDS Fontes/*.cpp)
list(FILTER VERSALTO_FONTES_JANELAS INCLUDE REGEX "/(Form|Qt)[^/]*\\.cpp$")
add_library(versalto_janelas STATIC ${VERSALTO_FONTES_JANELAS})
set_target_properties(versalto_janelas PROPERTIES AUTOMOC ON)
target_link_libraries(versalto_janelas PUBLIC versalto_core Qt6::Widgets)
versalto_avisos(versalto_janelas)

# The dialog pictures and the button glyphs (scripts/desenha_imagens.py draws them), as :/Img/...
file(GLOB VERSALTO_IMAGENS CONFIGURE_DEPENDS Fontes/support/Img/*)
qt_add_resources(versalto_janelas imagens PREFIX /Img BASE Fontes/support/Img
                 FILES ${VERSALTO_IMAGENS})

add_executable(versalto Fontes/shell/main.cpp)
target_link_libraries(versalto PRIVATE versalto_janelas)
versalto_avisos(versalto)

# Qt's own texts in Brazilian Portuguese (the open dialog, the edit boxes' menus, the standard
# buttons): qtbase_pt_BR.qm (Debian: qt6-translations-l10n) travels with the program, in
# translations/ beside the executable, so a copy of bin/ carries it, and, installed, in
# share/versalto/translations (cmake/Pacote.cmake).
set(VERSALTO_PASTA_TRADUCOES_QT "")
if(TARGET Qt6::qmake)
  get_target_property(versalto_qmake Qt6::qmake IMPORTED_LOCATION)
  execute_process(COMMAND ${versalto_qmake} -query QT_INSTALL_TRANSLATIONS
                  OUTPUT_VARIABLE VERSALTO_PASTA_TRADUCOES_QT OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
endif()
find_file(VERSALTO_QTBASE_PT_BR qtbase_pt_BR.qm
          HINTS ${VERSALTO_PASTA_TRADUCOES_QT} PATHS /usr/share/qt6/translations NO_DEFAULT_PATH)
if(VERSALTO_QTBASE_PT_BR)
  file(COPY ${VERSALTO_QTBASE_PT_BR} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
else()
  message(WARNING "qtbase_pt_BR.qm não encontrado (pacote qt6-translations-l10n): os textos do "
                  "próprio Qt ficarão em inglês.")
endif()
