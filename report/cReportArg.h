#pragma once
// One argument of a recorded action: unset, outside text (escaped when it goes into the report's
// markup) or markup built by the program (passed as it is).

#include <optional>
#include <string>
#include <string_view>

class cReportArg {
public:
    /// Unset: shows as nothing.
    cReportArg() = default;
    cReportArg(std::nullopt_t) { }
    cReportArg(std::string text)
        : mText(std::move(text))
    {
    }
    cReportArg(std::string_view text)
        : mText(std::string(text))
    {
    }
    cReportArg(const char* text);
    /// A number, written as the texts show numbers ("25", "0.5").
    cReportArg(double v);
    cReportArg(int v)
        : cReportArg(static_cast<double>(v))
    {
    }

    /// Markup the program built (an equation from the formula texts): not escaped.
    static cReportArg Markup(std::string markup);

    bool isSet() const { return mText.has_value(); }
    bool isMarkup() const { return mMarkup; }
    /// The text as given ("" when unset).
    const std::string& text() const;
    /// Appends the argument as markup: outside text escaped, markup unchanged.
    void appendMarkup(std::string& out, bool asMarkup = false) const;

private:
    std::optional<std::string> mText;
    bool mMarkup = false;
};
