/*
 * Builds report arguments from C strings, numbers and ready markup, and appends them to a report,
 * escaping whatever was not marked as markup.
 */
#include "report/cReportArg.h"

#include "chemdb/CGN.h"

cReportArg::cReportArg(const char* text)
{
    // A null pointer leaves the argument unset; building a std::string from it would be undefined.
    if (text)
        mText = std::string(text);
}

cReportArg::cReportArg(double v)
    : mText(CGN::NumText(v))
{
}

cReportArg cReportArg::Markup(std::string markup)
{
    cReportArg a(std::move(markup));
    a.mMarkup = true;
    return a;
}

const std::string& cReportArg::text() const
{
    static const std::string empty;
    return mText ? *mText : empty;
}

void cReportArg::appendMarkup(std::string& out, bool asMarkup) const
{
    if (!mText)
        return;
    if (mMarkup || asMarkup)
        out += *mText;
    else
        out += CGN::Escape(*mText);
}
