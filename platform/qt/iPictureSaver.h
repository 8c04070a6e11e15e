#pragma once
// Adding a rendered picture to the user's photo library.

class QImage;

class iPictureSaver {
public:
    virtual ~iPictureSaver() = default;
    /// Whether saving pictures is allowed here.
    virtual bool allowed() const = 0;
    /// Saves the picture; false when it could not be saved.
    virtual bool save(const QImage& picture) = 0;
};
