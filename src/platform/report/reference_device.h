#pragma once
// The device every report is laid out on, whatever shows it: the viewer's
// preview, a PDF file or a printer paint the same layout, scaled to their
// own resolution, so that each breaks its pages at the same lines.
#include <QPageLayout>
#include <QPaintDevice>

namespace platform::report {

class ReferenceDevice : public QPaintDevice {
public:
    // Fine enough that the whole pixels the font engines round their
    // metrics to are a fraction of a percent of a line of text: the layout
    // keeps the proportions of the font itself, not of a device's grid.
    static constexpr int kDpi = 1200;

    explicit ReferenceDevice(const QPageLayout& page) : page_(page) {}
    // Where the body and footer may paint, in this device's units.
    QRectF paintRect() const { return page_.paintRectPixels(kDpi); }
    // The factor from this device's units to those of `device`.
    static QPointF scaleTo(const QPaintDevice& device) { return {device.logicalDpiX() / qreal(kDpi), device.logicalDpiY() / qreal(kDpi)}; }

    // Nothing paints on it: it only measures.
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QPageLayout page_;
};

} // namespace platform::report
