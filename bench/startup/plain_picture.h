// What the plain-Qt baselines of the start share: the program's twips as
// pixels, and the background picture drawn from a window's top left corner
// with only the part the window shows decoded, by Qt's own reader.
#pragma once

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

namespace {

// The program's windows at 96 dpi: 15 twips a pixel.
int px(int twips) { return (twips + 7) / 15; }

class Picture : public QWidget {
public:
    Picture(const QString& file, QSize shown, QWidget* parent = nullptr) : QWidget(parent)
    {
        QImageReader reader(file);
        reader.setClipRect(QRect(QPoint(0, 0), shown.boundedTo(reader.size())));
        image_ = reader.read();
    }
    bool loaded() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

} // namespace
