#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The program's own pictures. They are drawn, so they are sharp at any size and no file can go missing.

namespace sorandi::frame {

/// An open book under a star, on a rounded tile.
QImage emblem(int side);

QIcon programIcon();

/// The main window's background.
void paintBackdrop(QPainter& painter, const QRect& area);

/// The line that tells how a welcome window is left: the welcome picture bears it, and the splash window shows it.
inline constexpr const char* anyKeyHint = "Tekan sembarang tombol untuk melanjutkan";

/// The greeting to the competency-based curriculum.
QImage welcomePicture(QSize size);

} // namespace sorandi::frame
