#pragma once
// What the chemical shelf (iShelf) and its note (panNote) need of the panel that holds them: the
// pointer stream, the tables (whose stars the note writes), the room's temperature, whether the
// shelf is the page shown, the carrier's state, handing a bottle to the carrier, and sounds.

#include <string>

class PointerRouter;
class cDb;
class iElement;

class iShelfHost {
public:
    virtual ~iShelfHost() = default;
    virtual PointerRouter& pointer() = 0;
    virtual cDb& tables() = 0;
    /// The lab's room temperature in °C: which reactions run at it.
    virtual double roomTemp() const = 0;
    /// The drawer shows the shelf.
    virtual bool shelfShown() const = 0;
    /// A chemical is being carried (the panel's `iTap`), and which bottle.
    virtual bool carrying() const = 0;
    virtual const iElement* carriedItem() const = 0;
    /// The carrier takes the bottle with that pointer.
    virtual void carry(iElement* item, int touchId) = 0;
    virtual int playSound(const std::string& name) = 0;
    /// A reaction tapped in the note: its equation shown in the formula panel, to read.
    virtual void showReaction(const std::string& id) = 0;
};
