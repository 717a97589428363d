# Every folder of src/ is one library, and names the libraries below it that it may use.

# Narrow on purpose: all of <QtWidgets> would double the time each file takes.
set(SORANDI_COMMON_HEADERS
    <algorithm> <array> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QDate> <QHash> <QString> <QStringList>)
set(SORANDI_WIDGET_HEADERS
    <QCheckBox> <QComboBox> <QDateEdit> <QDialog> <QLabel> <QLineEdit> <QPlainTextEdit> <QPushButton> <QRadioButton>)

# sorandi_library(FOLDER [LIBRARY...]) builds every source below FOLDER into the library of that name.
function(sorandi_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${folder} INTERFACE)
        target_link_libraries(${folder} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder} PUBLIC ${ARGN})
endfunction()

# sorandi_area(FOLDER [AREA...]) is a library with windows; all of them share one precompiled header.
function(sorandi_area folder)
    sorandi_library(${folder} widgets ${ARGN})
    get_target_property(type ${folder} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
        target_precompile_headers(${folder} REUSE_FROM widgets)
    endif()
endfunction()
