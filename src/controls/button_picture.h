#pragma once
// A picture given to the owner-drawn button: a bitmap (a JPEG counts as one),
// drawn with the colour of its top-left pixel transparent, or an icon, drawn
// with its own alpha.
#include <QImage>
#include <QMetaType>

namespace controls {

struct ButtonPicture {
    enum class Kind { Bitmap, Icon };

    QImage image;
    Kind kind = Kind::Bitmap;

    bool isNull() const { return image.isNull(); }
    friend bool operator==(const ButtonPicture&, const ButtonPicture&) = default;
};

} // namespace controls

Q_DECLARE_METATYPE(controls::ButtonPicture)
