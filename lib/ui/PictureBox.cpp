#include "ui/PictureBox.h"

#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/ShiftState.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

struct Mapping {
    double sl, st, sw, sh, w, h;
    double x(double u) const { return sw == 0 ? u : (u - sl) * w / sw; }
    double y(double u) const { return sh == 0 ? u : (u - st) * h / sh; }
    double rx(double r) const { return sw == 0 ? std::abs(r) : std::abs(r * w / sw); }
};

}  // namespace

bool PictureBox::Primitive::operator==(const Primitive& o) const {
    return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && radius == o.radius &&
           color == o.color && fillColor == o.fillColor && fillStyle == o.fillStyle && drawWidth == o.drawWidth &&
           drawMode == o.drawMode && text == o.text && fontName == o.fontName && fontSize == o.fontSize &&
           fontBold == o.fontBold && scaleLeft == o.scaleLeft && scaleTop == o.scaleTop &&
           scaleWidth == o.scaleWidth && scaleHeight == o.scaleHeight;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setBackColor(backColor_);
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
    pixelScale_ = scaleWidth_ == 0 || scaleHeight_ == 0;
}

void PictureBox::ScaleReset() {
    scaleLeft_ = scaleTop_ = scaleWidth_ = scaleHeight_ = 0;
    pixelScale_ = true;
}

double PictureBox::ScaleWidth() const { return pixelScale_ ? width() : scaleWidth_; }
double PictureBox::ScaleHeight() const { return pixelScale_ ? height() : scaleHeight_; }

void PictureBox::setScaleWidth(double v) {
    if (pixelScale_) {
        scaleHeight_ = height();
        scaleLeft_ = scaleTop_ = 0;
    }
    scaleWidth_ = v;
    pixelScale_ = scaleWidth_ == 0 || scaleHeight_ == 0;
}

void PictureBox::setScaleHeight(double v) {
    if (pixelScale_) {
        scaleWidth_ = width();
        scaleLeft_ = scaleTop_ = 0;
    }
    scaleHeight_ = v;
    pixelScale_ = scaleWidth_ == 0 || scaleHeight_ == 0;
}

void PictureBox::setBackColor(uint32_t bgr) {
    backColor_ = bgr;
    // Changing the background clears the picture, as it does on the original control.
    primitives_.clear();
    overlay_.clear();
    update();
}

void PictureBox::setFontName(std::string_view name) { fontName_ = std::string(name); }
void PictureBox::setFontSize(double points) { fontSize_ = points; }
void PictureBox::setFontBold(bool bold) { fontBold_ = bold; }

QFont PictureBox::currentFont() const {
    return fontName_.empty() ? japaneseFont(fontSize_, false, fontBold_) : designFont(fontName_, fontSize_, fontBold_);
}

PictureBox::Primitive PictureBox::stamped(Primitive::Kind kind) const {
    Primitive p;
    p.kind = kind;
    p.color = foreColor_;
    p.fillColor = fillColor_;
    p.fillStyle = fillStyle_;
    p.drawWidth = drawWidth_;
    p.drawMode = drawMode_;
    if (!pixelScale_) {
        p.scaleLeft = scaleLeft_;
        p.scaleTop = scaleTop_;
        p.scaleWidth = scaleWidth_;
        p.scaleHeight = scaleHeight_;
    }
    return p;
}

void PictureBox::add(Primitive p) {
    if (p.drawMode == CopyPen) {
        primitives_.push_back(std::move(p));
    } else {
        // An inverting pen: the same figure drawn again takes itself away.
        auto it = std::find(overlay_.begin(), overlay_.end(), p);
        if (it != overlay_.end()) overlay_.erase(it);
        else overlay_.push_back(std::move(p));
    }
    update();
}

void PictureBox::Cls() {
    primitives_.clear();
    overlay_.clear();
    currentX_ = pixelScale_ ? 0 : scaleLeft_;
    currentY_ = pixelScale_ ? 0 : scaleTop_;
    update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, int64_t color, LineKind kind) {
    Primitive p = stamped(kind == LineKind::Line  ? Primitive::Kind::Line
                          : kind == LineKind::Box ? Primitive::Kind::Box
                                                  : Primitive::Kind::FilledBox);
    if (color >= 0) p.color = static_cast<uint32_t>(color);
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    currentX_ = x2;
    currentY_ = y2;
    add(std::move(p));
}

void PictureBox::LineTo(double x2, double y2, int64_t color, LineKind kind) {
    Line(currentX_, currentY_, x2, y2, color, kind);
}

void PictureBox::Circle(double x, double y, double radius, int64_t color) {
    Primitive p = stamped(Primitive::Kind::Circle);
    if (color >= 0) p.color = static_cast<uint32_t>(color);
    p.x1 = p.x2 = x;
    p.y1 = p.y2 = y;
    p.radius = radius;
    currentX_ = x;
    currentY_ = y;
    add(std::move(p));
}

void PictureBox::PSet(double x, double y, int64_t color) {
    Primitive p = stamped(Primitive::Kind::Point);
    if (color >= 0) p.color = static_cast<uint32_t>(color);
    p.x1 = p.x2 = x;
    p.y1 = p.y2 = y;
    currentX_ = x;
    currentY_ = y;
    add(std::move(p));
}

void PictureBox::Print(std::string_view text) {
    Primitive p = stamped(Primitive::Kind::Text);
    p.x1 = p.x2 = currentX_;
    p.y1 = p.y2 = currentY_;
    p.text = std::string(text);
    p.fontName = fontName_;
    p.fontSize = fontSize_;
    p.fontBold = fontBold_;
    currentY_ += TextHeight(text);
    currentX_ = pixelScale_ ? 0 : scaleLeft_;
    add(std::move(p));
}

double PictureBox::TextWidth(std::string_view text) const {
    const QFontMetricsF fm(currentFont(), this);
    const double px = fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (pixelScale_ || width() <= 0) return px;
    return px * scaleWidth_ / width();
}

double PictureBox::TextHeight(std::string_view) const {
    const QFontMetricsF fm(currentFont(), this);
    const double px = fm.height();
    if (pixelScale_ || height() <= 0) return px;
    return px * scaleHeight_ / height();
}

double PictureBox::toUserX(double px) const {
    return pixelScale_ || width() <= 0 ? px : scaleLeft_ + px * scaleWidth_ / width();
}
double PictureBox::toUserY(double py) const {
    return pixelScale_ || height() <= 0 ? py : scaleTop_ + py * scaleHeight_ / height();
}
double PictureBox::toPixelX(double x) const { return pixelScale_ ? x : (x - scaleLeft_) * width() / scaleWidth_; }
double PictureBox::toPixelY(double y) const { return pixelScale_ ? y : (y - scaleTop_) * height() / scaleHeight_; }

void PictureBox::paintAll(QPainter& painter, const QSize& size) const {
    painter.fillRect(QRect(QPoint(0, 0), size), toQColor(backColor_));
    auto draw = [&](const Primitive& p) {
        const Mapping m{p.scaleLeft, p.scaleTop, p.scaleWidth, p.scaleHeight, double(size.width()),
                        double(size.height())};
        QPen pen(toQColor(p.color));
        pen.setWidth(p.drawWidth);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(p.fillStyle == FillSolid ? QBrush(toQColor(p.fillColor)) : QBrush(Qt::NoBrush));
        const QPointF a(m.x(p.x1), m.y(p.y1)), b(m.x(p.x2), m.y(p.y2));
        switch (p.kind) {
        case Primitive::Kind::Line: painter.drawLine(a, b); break;
        case Primitive::Kind::Box: painter.drawRect(QRectF(a, b).normalized()); break;
        case Primitive::Kind::FilledBox:
            painter.setBrush(toQColor(p.color));
            painter.drawRect(QRectF(a, b).normalized());
            break;
        case Primitive::Kind::Circle: {
            const double r = m.rx(p.radius);
            painter.drawEllipse(a, r, r);
            break;
        }
        case Primitive::Kind::Point: painter.drawPoint(a); break;
        case Primitive::Kind::Text: {
            painter.setFont(p.fontName.empty() ? japaneseFont(p.fontSize, false, p.fontBold)
                                               : designFont(p.fontName, p.fontSize, p.fontBold));
            painter.drawText(QRectF(a, QSizeF(100000, 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             QString::fromStdString(p.text));
            break;
        }
        }
    };
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& p : primitives_) draw(p);
    for (const auto& p : overlay_) {
        switch (p.drawMode) {
        case NotXorPen: painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
        case XorPen: painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        case Invert: painter.setCompositionMode(QPainter::RasterOp_NotDestination); break;
        default: painter.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
        }
        draw(p);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintAll(painter, size());
}

QImage PictureBox::render() const {
    const QSize s(std::max(1, width()), std::max(1, height()));
    QImage image(s, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(logicalDpiX() / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    QPainter painter(&image);
    paintAll(painter, s);
    return image;
}

bool PictureBox::savePng(const std::string& path) const { return render().save(QString::fromStdString(path), "PNG"); }

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown)
        onMouseDown(buttonOf(event->button()), shiftOf(event->modifiers()), toUserX(event->position().x()),
                    toUserY(event->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove)
        onMouseMove(buttonOf(event->buttons()), shiftOf(event->modifiers()), toUserX(event->position().x()),
                    toUserY(event->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouseUp)
        onMouseUp(buttonOf(event->button()), shiftOf(event->modifiers()), toUserX(event->position().x()),
                  toUserY(event->position().y()));
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDblClick) onDblClick();
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace zv::ui
