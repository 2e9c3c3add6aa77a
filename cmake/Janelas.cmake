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
