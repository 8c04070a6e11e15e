/*
 * Turns recorded actions into report lines in English or Chinese. line() picks a template by
 * language and kind, puts a step number before it where the kind has one, and copies it to the
 * output while replacing the placeholders with the query's arguments. stateSuffix() and
 * atmosphere() translate the codes some arguments carry. The caller owns both the output string
 * and the step counter, so successive calls build one text with one running numbering.
 */
#include "report/ReportText.h"

#include <array>

namespace {

using Id = ActionType::Id;

// Placeholders: {a} {b} {c} {d} arguments, {t} state suffix, {T} atmosphere name, {tab} a tab.
// The grey tag after a name is spelt with a space before "=" in the equipment and lid lines; the
// spelling is part of the stored text, so it stays.
constexpr std::array<std::string_view, ActionType::kCount> kEnglish = {
    /* ADDEQUIP */ "Place a <font color= '#000000'>{a}<font color = '#666666'> on the table.",
    /* ADDSUB */
    "Add <font color= '#000000'>{a} {b}{t}<font color= '#666666'> to <font color= '#000000'>{d}"
    "<font color= '#666666'>.",
    /* ADDLID */ "Add lid to <font color= '#000000'>{a}<font color = '#666666'>.",
    /* LINKTUBE */
    "Connect <font color= '#000000'>{a}<font color= '#666666'> to <font color= '#000000'>{b}"
    "<font color= '#666666'> with Glass tube.",
    /* SETLAB */ "Set lab to {a}℃ {T} and {c}x speed.",
    /* PUT */
    "Place <font color= '#000000'>{b}<font color= '#666666'> to <font color= '#000000'>{a}"
    "<font color= '#666666'>.",
    /* POUR */
    "Pour substances from <font color= '#000000'>{a}<font color= '#666666'> to "
    "<font color= '#000000'>{b}<font color= '#666666'>.",
    /* DELETE */ "Remove <font color= '#000000'>{a}<font color= '#666666'> from table.",
    /* CLEARSUB */ "Remove all substances in <font color= '#000000'>{a}<font color= '#666666'>.",
    /* IGNITE */ "Light up <font color= '#000000'>{a}<font color= '#666666'>.",
    /* DISIGNITE */ "Put off <font color= '#000000'>{a}<font color= '#666666'>.",
    /* REACTION */ "Reaction in <font color= '#000000'>{b}: {a}<font color= '#666666'>.",
    /* STIR */ "Mix the substances in <font color= '#000000'>{a}<font color= '#666666'>.",
    /* TESTPH */ "Test the pH value in <font color= '#000000'>{a}<font color= '#666666'>.",
    /* TESTDT */ "Test the temperature in <font color= '#000000'>{a}<font color= '#666666'>.",
    /* BURN */ "Burn the substances in <font color= '#000000'>{a}<font color= '#666666'>.",
    /* FREEZE */ "Freeze the substances in <font color= '#000000'>{a}<font color= '#666666'>.",
    /* EXPLODE */ "<font color= '#000000'>{a}<font color= '#666666'> explodes.",
    /* CLEAN */ "Clear explosion debris.",
    /* SUCK */
    "Draw up substances from <font color= '#000000'>{a}<font color= '#666666'> with{tab} Pipette.",
    /* LEAK */
    "Dispense substances to <font color= '#000000'>{a}<font color= '#666666'> from Pipette.",
    /* TRACE */ "{a}",
    /* OPENLAB */ "Open the lab <font color= '#000000'>{a}<font color= '#666666'>.",
    /* LOGSTART */ "Start logging <font color= '#000000'>{a}<font color= '#666666'>.",
    /* LOGSTOP */ "Stop logging <font color= '#000000'>{a}<font color= '#666666'>.",
};

// Must follow the order of ActionType::Id, as the English table does, since line() uses the kind
// as the index into either. A list that is too short still compiles: the entries at its end are
// empty, and such an action would show at most its number.
constexpr std::array<std::string_view, ActionType::kCount> kChinese = {
    /* ADDEQUIP */ "放置 <font color= '#000000'>{a}<font color = '#666666'> 于实验桌。",
    /* ADDSUB */
    "添加 <font color= '#000000'>{a} {b}{t}<font color= '#666666'> 到 <font color= '#000000'>{d}"
    "<font color= '#666666'>。",
    /* ADDLID */ "添加瓶塞于 <font color= '#000000'>{a}<font color = '#666666'>。",
    /* LINKTUBE */
    "用玻璃导管链接 <font color= '#000000'>{a}<font color= '#666666'> 和 <font color= '#000000'>{b}"
    "<font color= '#666666'>。",
    /* SETLAB */ "设置实验室为 {a}℃ {T} 和 {c}x 时间速度。",
    /* PUT */
    "放置 <font color= '#000000'>{b}<font color= '#666666'> 于 <font color= '#000000'>{a}"
    "<font color= '#666666'>。",
    /* POUR */
    "从 <font color= '#000000'>{a}<font color= '#666666'> 内倾倒药剂到 <font color= '#000000'>{b}"
    "<font color= '#666666'>。",
    /* DELETE */ "删除 <font color= '#000000'>{a}<font color= '#666666'>。",
    /* CLEARSUB */ "清空 <font color= '#000000'>{a}<font color= '#666666'> 内的所有药剂。",
    /* IGNITE */ "点燃 <font color= '#000000'>{a}<font color= '#666666'>。",
    /* DISIGNITE */ "熄灭 <font color= '#000000'>{a}<font color= '#666666'>。",
    /* REACTION */ " <font color= '#000000'>{b} 内发生化学反应: {a}<font color= '#666666'>。",
    /* STIR */ "搅拌 <font color= '#000000'>{a}<font color= '#666666'> 内的药剂。",
    /* TESTPH */ "用pH试纸检测 <font color= '#000000'>{a}<font color= '#666666'> 内的pH值。",
    /* TESTDT */ "用温度计检测 <font color= '#000000'>{a}<font color= '#666666'> 内的温度。",
    /* BURN */ "燃烧 <font color= '#000000'>{a}<font color= '#666666'> 内的药剂。",
    /* FREEZE */ "冷冻 <font color= '#000000'>{a}<font color= '#666666'> 内的药剂。",
    /* EXPLODE */ "<font color= '#000000'>{a}<font color= '#666666'> 爆炸了。",
    /* CLEAN */ "清理玻璃碎片。",
    /* SUCK */ "用滴管吸取 <font color= '#000000'>{a}<font color= '#666666'> 内的药剂。",
    /* LEAK */ "用滴管向 <font color= '#000000'>{a}<font color= '#666666'> 添加药剂。",
    /* TRACE */ "{a}",
    /* OPENLAB */ "打开实验 <font color= '#000000'>{a}<font color= '#666666'>。",
    /* LOGSTART */ "开始记录 <font color= '#000000'>{a}<font color= '#666666'> 的数据。",
    /* LOGSTOP */ "停止记录 <font color= '#000000'>{a}<font color= '#666666'> 的数据。",
};

// Ordered by preset, from "1" for the first name to "7" for the last; the Chinese list keeps the
// same order.
constexpr std::array<std::string_view, 7> kAtmEnglish = { "Pure Oxygen", "Protective Gas",
    "Basic Air", "Natural Air", "Hydrogen", "Chlorine", "Carbon dioxide" };
constexpr std::array<std::string_view, 7> kAtmChinese
    = { "纯氧", "保护气", "基本空气", "自然空气", "氢气", "氯气", "二氧化碳" };

} // namespace

// Takes the state as text and compares it whole, so "2" gives "(l)" while an empty or other state
// gives nothing and the substance's name stands alone.
std::string_view ReportText::stateSuffix(std::string_view state)
{
    if (state == "1")
        return "(s)";
    if (state == "2")
        return "(l)";
    if (state == "3")
        return "(g)";
    return {};
}

// The check admits exactly one character from '1' to '7', which keeps the index within 0 ... 6:
// "4" becomes 3, "Natural Air", while "8", "10" and an empty preset give an empty name.
std::string_view ReportText::atmosphere(std::string_view preset, bool zh)
{
    if (preset.size() != 1 || preset[0] < '1' || preset[0] > '7')
        return {};
    const int i = preset[0] - '1';
    return zh ? kAtmChinese[i] : kAtmEnglish[i];
}

// No zero padding: day 5 of month 3 starts with "5/3/".
std::string ReportText::date(const cDate& d)
{
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

// Appends to out without a line break, which is left to the caller. An Unknown action returns
// before the counter moves, and its number would lie past the end of the tables. With step at 4,
// an IGNITE line gets "5. "; an EXPLODE line after it has no number, and the next numbered one
// gets "6. ".
void ReportText::line(std::string& out, const iReportQuery& q, bool zh, std::int64_t& step)
{
    if (q.id == Id::Unknown)
        return;
    if (ActionType::numbered(q.id)) {
        ++step;
        out += std::to_string(step);
        out += ". ";
    }
    const std::string_view tpl = (zh ? kChinese : kEnglish)[static_cast<int>(q.id)];
    std::size_t i = 0;
    // Each pass copies the plain text up to the next brace, then fills in one placeholder. In "Set
    // lab to {a}℃ ..." the first pass copies 11 characters, reads the key "a" and goes on at 14.
    // Arguments go straight to out and are not scanned, so braces in a name stay as they are.
    while (i < tpl.size()) {
        const std::size_t open = tpl.find('{', i);
        if (open == std::string_view::npos) {
            out.append(tpl.substr(i));
            break;
        }
        out.append(tpl.substr(i, open - i));
        // Every brace opened in a template must be closed: with no match, close + 1 would wrap to
        // 0 and the loop would start the template over.
        const std::size_t close = tpl.find('}', open);
        const std::string_view key = tpl.substr(open + 1, close - open - 1);
        // Keys are case-sensitive, and two of them translate an argument instead of printing it:
        // {t} reads the state code in c, {T} the preset number in b. A key not listed here adds
        // nothing, so a misspelt placeholder simply drops out of the line.
        if (key == "a")
            q.a.appendMarkup(out, q.id == Id::REACTION);
        else if (key == "b")
            q.b.appendMarkup(out);
        else if (key == "c")
            q.c.appendMarkup(out);
        else if (key == "d")
            q.d.appendMarkup(out);
        else if (key == "t")
            out += stateSuffix(q.c.text());
        else if (key == "T")
            out += atmosphere(q.b.text(), zh);
        else if (key == "tab")
            out += '\t';
        i = close + 1;
    }
}
