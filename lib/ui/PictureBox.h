#pragma once
// A picture box with a user scale: the plot windows draw in their own units (the plot
// picture is 9000 x 6000 units, origin top-left, y downwards). Everything drawn is kept
// as a list of primitives in user units; the picture is painted from that list, so it
// survives resizing and tests can check what was drawn rather than pixels.
//
// Draw modes: CopyPen (13) draws onto the picture. The inverting modes NotXorPen (10),
// XorPen (7) and Invert (6) draw onto an overlay instead: drawing a figure there a
// second time removes it again, as an exclusive-or pen restores the pixels under it.
// So a rubber-band line or rectangle is drawn and erased without touching the picture.
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::ui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum DrawModes { Invert = 6, XorPen = 7, NotXorPen = 10, CopyPen = 13 };
    enum FillStyles { FillSolid = 0, FillTransparent = 1 };
    enum class LineKind { Line, Box, FilledBox };

    struct Primitive {
        enum class Kind { Line, Box, FilledBox, Circle, Point, Text };
        Kind kind = Kind::Line;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // user units; a circle's centre is (x1, y1)
        double radius = 0;                       // circle, in horizontal user units
        uint32_t color = 0;                      // 0x00BBGGRR
        uint32_t fillColor = 0;
        int fillStyle = FillTransparent;
        int drawWidth = 1;
        int drawMode = CopyPen;
        std::string text;                        // text
        std::string fontName;
        double fontSize = 0;
        bool fontBold = false;
        // The scale in force when it was drawn (width and height 0: pixels).
        double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
        bool operator==(const Primitive& o) const;
    };

    explicit PictureBox(QWidget* parent = nullptr);

    // User scale: (left, top) is the top-left corner, width and height may be negative.
    void Scale(double x1, double y1, double x2, double y2);  // corners (x1, y1) and (x2, y2)
    void ScaleReset();                                       // back to pixels
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const;   // the width in pixels while no user scale is set
    double ScaleHeight() const;
    void setScaleLeft(double v) { scaleLeft_ = v; }
    void setScaleTop(double v) { scaleTop_ = v; }
    void setScaleWidth(double v);
    void setScaleHeight(double v);

    // Pen and fill.
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t bgr) { foreColor_ = bgr; }
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t bgr);
    uint32_t FillColor() const { return fillColor_; }
    void setFillColor(uint32_t bgr) { fillColor_ = bgr; }
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int mode) { drawMode_ = mode; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    std::string FontName() const { return fontName_; }
    void setFontName(std::string_view name);
    double FontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool bold);

    // Drawing. A colour of -1 uses ForeColor. Each moves CurrentX/CurrentY as the
    // original statements do: a line to its end, a circle to its centre, text to the
    // start of the next line.
    void Cls();
    void Line(double x1, double y1, double x2, double y2, int64_t color = -1, LineKind kind = LineKind::Line);
    void LineTo(double x2, double y2, int64_t color = -1, LineKind kind = LineKind::Line);  // from CurrentX/Y
    void Circle(double x, double y, double radius, int64_t color = -1);
    void PSet(double x, double y, int64_t color = -1);
    void Print(std::string_view text);
    double TextWidth(std::string_view text) const;   // user units
    double TextHeight(std::string_view text) const;  // user units
    void Refresh() { update(); }

    // What has been drawn: the picture, and the overlay of the inverting modes.
    const std::vector<Primitive>& primitives() const { return primitives_; }
    const std::vector<Primitive>& overlay() const { return overlay_; }

    // The picture (with its overlay) as an image of the widget's size, or saved as PNG.
    QImage render() const;
    bool savePng(const std::string& path) const;

    // User units from widget pixels and back.
    double toUserX(double px) const;
    double toUserY(double py) const;
    double toPixelX(double x) const;
    double toPixelY(double y) const;

    // Mouse events: button 1 left, 2 right, 4 middle (a move gives the buttons held);
    // shift 1 Shift, 2 Ctrl, 4 Alt; x, y in user units.
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void add(Primitive p);
    Primitive stamped(Primitive::Kind kind) const;
    void paintAll(QPainter& painter, const QSize& size) const;
    QFont currentFont() const;

    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    bool pixelScale_ = true;  // no user scale: units are pixels
    uint32_t foreColor_ = 0x000000, backColor_ = 0xFFFFFF, fillColor_ = 0x000000;
    int fillStyle_ = FillTransparent, drawWidth_ = 1, drawMode_ = CopyPen;
    double currentX_ = 0, currentY_ = 0;
    std::string fontName_;
    double fontSize_ = 9;
    bool fontBold_ = false;
    std::vector<Primitive> primitives_, overlay_;
};

}  // namespace zv::ui
