/*
 * Converts scan steps to and from a text line such as "10|5;20|7", where ";" separates the steps
 * and "|" a distance from its intensity. decode tries the strict readInteger first and falls back
 * to the tolerant toInt, so odd lines still yield values but are reported as not well formed.
 * check judges a line without storing values: long lines run through a state table in several
 * pieces at once, and whenever that gives no verdict the line is read again character by
 * character.
 */
#include "scanlinecodec.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void appendNumber(QByteArray &line, int value)
{
    // Sixteen bytes are enough for the longest int, "-2147483648" with 11 characters. to_chars
    // adds no terminator, so the length comes from the returned pointer.
    char digits[16];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    line.append(digits, static_cast<int>(result.ptr - digits));
}

// The pieces of a part split at "|" with empty pieces dropped; only the first
// two matter.
int splitPart(const char *begin, const char *end, const char *pieces[2][2])
{
    int count = 0;
    const char *start = begin;
    for (const char *p = begin;; ++p) {
        // The end is tested before the character is read, and reaching it closes the last piece
        // just as a "|" would.
        if (p == end || *p == '|') {
            if (p > start) {
                if (count < 2) {
                    pieces[count][0] = start;
                    pieces[count][1] = p;
                }
                // Counts on beyond the two stored pieces: "5||7|9" stores 5 and 7 and returns 3.
                ++count;
            }
            if (p == end)
                break;
            start = p + 1;
        }
    }
    return count;
}

// A decimal number as a recording writes it (an optional sign and at most
// ten digits, within the range of int) into `value`. Anything else is left
// to the general parser.
bool readInteger(const char *begin, const char *end, int *value)
{
    const char *p = begin;
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    // Refuses an empty text or a lone sign. Ten digits at most also keep the sum below well inside
    // qint64.
    if (p == end || end - p > 10)
        return false;
    qint64 number = 0;
    for (; p < end; ++p) {
        // Characters below "0" wrap to large unsigned values, so one comparison rejects both sides
        // of the digit range.
        const auto digit = static_cast<unsigned>(*p - '0');
        if (digit > 9)
            return false;
        number = number * 10 + digit;
    }
    if (negative)
        number = -number;
    // Ten digits can still exceed int: -2147483648 passes, 2147483648 does not.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    *value = static_cast<int>(number);
    return true;
}

// The ";" in a line: counted a stretch at a time in a byte, so that the
// compiler counts many characters at once.
int semicolons(const char *line, int size)
{
    int total = 0;
    // A stretch of 255 is the most a byte can count without wrapping; 600 characters are taken as
    // 255, 255 and 90.
    for (int start = 0; start < size; start += 255) {
        const int end = qMin(size, start + 255);
        unsigned char stretch = 0;
        for (int i = start; i < end; ++i)
            stretch += static_cast<unsigned char>(line[i] == ';');
        total += stretch;
    }
    return total;
}

// The characters of a stored line.
class StoredChars
{
public:
    StoredChars(const char *line, int size) : m_at(line), m_end(line + size) {}
    bool atEnd() const { return m_at == m_end; }
    // Valid only while atEnd is false, as there is no bounds check.
    char peek() const { return *m_at; }
    void next() { ++m_at; }

private:
    const char *m_at;
    const char *m_end;
};

} // namespace

void ScanLineCodec::append(QByteArray &line, const QVector<int> &distances,
                           const QVector<int> &intensities)
{
    // An empty intensity list means plain distances without any "|".
    const bool withIntensities = !intensities.isEmpty();
    line.reserve(line.size() + distances.size() * (withIntensities ? 12 : 6));
    for (int i = 0; i < distances.size(); ++i) {
        if (i > 0)
            line.append(';');
        appendNumber(line, distances.at(i));
        if (withIntensities) {
            line.append('|');
            // Missing intensities are filled with 0, so distances 10 and 20 with the single
            // intensity 5 give "10|5;20|0". Surplus intensities are ignored.
            appendNumber(line, i < intensities.size() ? intensities.at(i) : 0);
        }
    }
}

QByteArray ScanLineCodec::encode(const QVector<int> &distances, const QVector<int> &intensities)
{
    QByteArray line;
    append(line, distances, intensities);
    return line;
}

// Appends to both vectors without clearing them, and does so even when the result is false, so the
// caller decides what to do with values from a malformed line.
bool ScanLineCodec::decode(const char *line, int size, QVector<int> *distances,
                           QVector<int> *intensities)
{
    const char *const end = line + size;
    bool wellFormed = size > 0;
    int parts = 0;
    int withIntensity = 0;
    for (const char *start = line;;) {
        // One part, up to the next ";", and where its first "|" stands.
        const char *p = start;
        const char *bar = nullptr;
        int bars = 0;
        for (; p < end && *p != ';'; ++p) {
            if (*p == '|' && bars++ == 0)
                bar = p;
        }
        if (p > start) {
            ++parts;
            int distance = 0;
            int intensity = 0;
            if (bars == 0) {
                const bool number = readInteger(start, p, &distance);
                // The step is kept even if its text is no number: " 12" gives 12 and "abc" gives
                // 0, both marking the line as not well formed.
                distances->append(number ? distance : toInt(start, p));
                wellFormed = number && wellFormed;
            } else {
                ++withIntensity;
                const bool pair = bars == 1 && readInteger(start, bar, &distance)
                                  && readInteger(bar + 1, p, &intensity);
                const char *pieces[2][2] = {{start, bar}, {bar + 1, p}};
                // Fewer than two pieces that are not empty, as in "12|", add nothing to either
                // vector; with more than two, the first two count.
                if (pair || splitPart(start, p, pieces) >= 2) {
                    distances->append(pair ? distance : toInt(pieces[0][0], pieces[0][1]));
                    intensities->append(pair ? intensity : toInt(pieces[1][0], pieces[1][1]));
                }
                wellFormed = pair && wellFormed;
            }
        } else {
            wellFormed = false; // an empty part
        }
        // Tested after the part is handled, so a trailing ";" leads to one more, empty part and
        // makes the line malformed.
        if (p == end)
            break;
        start = p + 1;
    }
    // Intensities must be present in all parts or in none: "10|5;20" is rejected.
    return wellFormed && (withIntensity == 0 || withIntensity == parts);
}

bool ScanLineCodec::check(const char *line, int size, int *steps)
{
    // Below this a line is not worth cutting into pieces.
    constexpr int shortestInLanes = 64;
    bool wellFormed = false;
    // A false from checkInLanes means undecided, not malformed, so the plain check then has the
    // last word.
    if (size < shortestInLanes || !checkInLanes(line, size, &wellFormed)) {
        StoredChars chars(line, qMax(0, size));
        return checkChars(chars, steps);
    }
    // A well-formed line has one step more than it has separators.
    if (wellFormed && steps)
        *steps = semicolons(line, size) + 1;
    return wellFormed;
}

// Cuts the line into pieces, runs each from an assumed starting state and afterwards verifies the
// assumptions. wellFormed is set only when the result is true.
bool ScanLineCodec::checkInLanes(const char *line, int size, bool *wellFormed)
{
    static constexpr Transitions table;
    // The classes of two characters at once, as an index into nextTwo.
    static const std::vector<unsigned char> pairClasses = [] {
        // One entry for each pair of bytes, with the first character in the high byte. Classes 2
        // and 3 give 2 * 8 + 3 = 19, which requires class numbers below 8.
        std::vector<unsigned char> classes(1 << 16);
        for (unsigned pair = 0; pair < classes.size(); ++pair)
            classes[pair] = static_cast<unsigned char>(charClass(char(pair >> 8)) * 8
                                                       + charClass(char(pair & 0xff)));
        return classes;
    }();
    const auto pairClass = [](const char *at) {
        return pairClasses[static_cast<unsigned char>(at[0]) << 8
                           | static_cast<unsigned char>(at[1])];
    };

    // With an intensity anywhere, ";" stands between a "|" before and after.
    const bool intensities = std::memchr(line, '|', size_t(size)) != nullptr;
    const char *const end = line + size;
    const char *at[lanes];
    const char *stop[lanes];
    unsigned state[lanes];
    at[0] = line;
    state[0] = 0;
    for (int lane = 1; lane < lanes; ++lane) {
        // The multiplication is done in 64 bits, as size times lane could exceed int. The cut then
        // moves forward until it stands just behind a separator.
        const char *cut = line + qint64(size) * lane / lanes;
        while (cut < end && cut > at[lane - 1] && charClass(cut[-1]) != BarClass
               && charClass(cut[-1]) != SemicolonClass)
            ++cut;
        // No separator was found, or the piece would be empty, so the line cannot be divided this
        // way.
        if (cut == end || cut <= at[lane - 1])
            return false;
        stop[lane - 1] = cut;
        at[lane] = cut;
        const bool bar = cut[-1] == '|';
        // The assumed state follows from the separator before the cut and, after a ";", from
        // whether the line has intensities at all.
        state[lane] = Transitions::state(bar ? 11 : 12, bar ? 2 : intensities ? 3 : 1, 0);
    }
    stop[lanes - 1] = end;
    unsigned started[lanes];
    // The assumptions are copied because the loops below overwrite state.
    std::copy(state, state + lanes, started);

    // Two characters a step in every piece while all have two left.
    qint64 common = std::numeric_limits<qint64>::max();
    // The shortest piece sets the number of joint steps: lengths 21, 24 and 19 allow 9 double
    // steps.
    for (int lane = 0; lane < lanes; ++lane)
        common = qMin<qint64>(common, (stop[lane] - at[lane]) / 2);
    for (qint64 i = 0; i < common; ++i) {
        for (int lane = 0; lane < lanes; ++lane) {
            state[lane] = table.nextTwo[state[lane] * 64 + pairClass(at[lane])];
            at[lane] += 2;
        }
    }
    // Finishes what is left of each piece one character at a time.
    for (int lane = 0; lane < lanes; ++lane) {
        for (; at[lane] != stop[lane]; ++at[lane])
            state[lane] = table.next[state[lane] * 8 + charClass(*at[lane])];
    }
    for (int lane = 0; lane + 1 < lanes; ++lane) {
        // Each piece must end in the state assumed for the next; only then does the result equal
        // one pass from left to right.
        if (state[lane] != started[lane + 1])
            return false;
    }
    const unsigned last = state[lanes - 1];
    // This state gives no verdict here, so the line goes to the plain check.
    if (table.longNumber[last])
        return false;
    *wellFormed = table.accepting[last];
    return true;
}

// Accepts surrounding blanks and one leading "+", which from_chars itself does not take. On
// failure value stays untouched.
bool ScanLineCodec::parseInteger(const char *begin, const char *end, qint64 *value)
{
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    if (begin < end && *begin == '+') {
        ++begin;
        // Without this test "+-5" would pass as -5.
        if (begin < end && *begin == '-')
            return false;
    }
    qint64 result = 0;
    const std::from_chars_result parsed = std::from_chars(begin, end, result);
    // The whole text must be used up, so "12a" fails, as does a number beyond 64 bits.
    if (begin == end || parsed.ec != std::errc() || parsed.ptr != end)
        return false;
    *value = result;
    return true;
}

// Returns 0 for unreadable text and for values outside int, so a caller cannot tell these from a
// real 0.
int ScanLineCodec::toInt(const char *begin, const char *end)
{
    qint64 value = 0;
    if (!parseInteger(begin, end, &value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

qint64 ScanLineCodec::toInt64(const char *begin, const char *end)
{
    qint64 value = 0;
    return parseInteger(begin, end, &value) ? value : 0;
}
