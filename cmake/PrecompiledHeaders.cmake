# The toolkit's and the test framework's headers, compiled once per target instead of once per
# source file: most of the time a Qt source takes to compile is spent reading the Qt headers.
# Switched off, every source must still compile, since each includes what it uses.

option(TALLYVEX_PRECOMPILE_HEADERS "Precompile the Qt and GoogleTest headers" ON)

set(TALLYVEX_STANDARD_HEADERS <algorithm> <array> <cstdint> <memory> <optional> <string>
  <string_view> <vector>)
set(TALLYVEX_QT_CORE_HEADERS <QByteArray> <QCoreApplication> <QJsonArray> <QJsonDocument>
  <QJsonObject> <QString> <QStringList>)
set(TALLYVEX_QT_WIDGETS_HEADERS ${TALLYVEX_QT_CORE_HEADERS} <QApplication> <QCheckBox>
  <QClipboard> <QFont> <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter>
  <QPushButton> <QRadioButton> <QStyle> <QWidget>)
set(TALLYVEX_TEST_HEADERS <gtest/gtest.h>)
set(TALLYVEX_QT_TEST_HEADERS ${TALLYVEX_TEST_HEADERS} <QTest>)

# tallyvex_precompile(TARGET HEADER...): precompiles the standard headers and these for TARGET.
function(tallyvex_precompile target)
  if(TALLYVEX_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${TALLYVEX_STANDARD_HEADERS} ${ARGN})
  endif()
endfunction()

# ccache caches a compile that uses a precompiled header only when told to ignore the
# header's time macros and the defines it was built with, and the header's fresh time stamp.
if(TALLYVEX_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
