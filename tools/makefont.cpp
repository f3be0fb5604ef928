// makefont: builds a TrueType font from glyphs drawn on a grid in a text file.
// Usage: makefont <glyphs file> <output.ttf>
// Every glyph is traced into outlines: the edges between ink and paper cells,
// chained into contours, clockwise around ink and counter-clockwise around
// holes, as TrueType wants them. The output is written beside its final name
// and renamed, so a failed run never leaves a half-written font behind.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point &other) const = default;
    bool operator<(const Point &other) const { return x != other.x ? x < other.x : y < other.y; }
};

using Contour = std::vector<Point>;

struct Glyph {
    std::vector<int> codes;        // the characters it stands for
    std::vector<std::string> rows; // top row first
    std::vector<Contour> contours; // in font units
};

struct Font {
    std::string family;
    int unitsPerEm = 1000;
    int advance = 0;
    int ascent = 0;
    int descent = 0;
    int cell = 0;
    int columns = 0;
    int rows = 0;
    int left = 0;
    std::vector<Glyph> glyphs; // the drawn glyphs; .notdef and space are added
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "makefont: %s\n", message.c_str());
    std::exit(1);
}

Font readFont(const char *path)
{
    std::ifstream in(path);
    if (!in)
        fail(std::string("cannot read ") + path);
    Font font;
    std::map<std::string, int *> numbers = {
        {"unitsPerEm", &font.unitsPerEm},
        {"advance", &font.advance},
        {"ascent", &font.ascent},
        {"descent", &font.descent},
        {"cell", &font.cell},
        {"columns", &font.columns},
        {"rows", &font.rows},
        {"left", &font.left},
    };
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "family") {
            words >> font.family;
        } else if (key == "glyph") {
            Glyph glyph;
            std::string code;
            while (words >> code)
                glyph.codes.push_back(std::stoi(code, nullptr, 0));
            font.glyphs.push_back(glyph);
        } else if (numbers.count(key)) {
            words >> *numbers[key];
        } else if (line.find_first_not_of(".#") == std::string::npos && !font.glyphs.empty()) {
            font.glyphs.back().rows.push_back(line);
        } else {
            fail("cannot read the line: " + line);
        }
    }
    if (font.family.empty() || font.advance <= 0 || font.cell <= 0 || font.columns <= 0 || font.rows <= 0)
        fail("the family, advance, cell, columns and rows must be given");
    for (const Glyph &glyph : font.glyphs) {
        if (glyph.codes.empty() || int(glyph.rows.size()) != font.rows)
            fail("every glyph needs its character codes and " + std::to_string(font.rows) + " rows");
        for (const std::string &row : glyph.rows) {
            if (int(row.size()) != font.columns)
                fail("every row needs " + std::to_string(font.columns) + " cells: " + row);
        }
    }
    return font;
}

// The contours of the ink cells, in grid units (x right, y up from the bottom row).
std::vector<Contour> trace(const std::vector<std::string> &rows)
{
    const int height = int(rows.size());
    const int width = int(rows.front().size());
    const auto ink = [&](int column, int rowFromBottom) {
        if (column < 0 || column >= width || rowFromBottom < 0 || rowFromBottom >= height)
            return false;
        return rows[std::size_t(height - 1 - rowFromBottom)][std::size_t(column)] == '#';
    };
    // Every edge between ink and paper, directed so that the ink lies on its right.
    std::multimap<Point, Point> edges;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!ink(x, y))
                continue;
            if (!ink(x, y + 1))
                edges.insert({{x, y + 1}, {x + 1, y + 1}}); // top, rightwards
            if (!ink(x + 1, y))
                edges.insert({{x + 1, y + 1}, {x + 1, y}}); // right side, downwards
            if (!ink(x, y - 1))
                edges.insert({{x + 1, y}, {x, y}}); // bottom, leftwards
            if (!ink(x - 1, y))
                edges.insert({{x, y}, {x, y + 1}}); // left side, upwards
        }
    }
    std::vector<Contour> contours;
    while (!edges.empty()) {
        Contour contour;
        auto edge = edges.begin();
        const Point start = edge->first;
        Point from = edge->first;
        Point to = edge->second;
        edges.erase(edge);
        contour.push_back(from);
        while (!(to == start)) {
            // Where two cells touch only at a corner, two edges leave it: take the
            // right turn, which keeps to the cell the contour came along.
            const auto [first, last] = edges.equal_range(to);
            if (first == last)
                fail("an outline does not close");
            auto next = first;
            for (auto candidate = first; candidate != last; ++candidate) {
                const int inX = to.x - from.x, inY = to.y - from.y;
                const int outX = candidate->second.x - to.x, outY = candidate->second.y - to.y;
                if (inX * outY - inY * outX < 0) // clockwise turn
                    next = candidate;
            }
            from = to;
            to = next->second;
            edges.erase(next);
            contour.push_back(from);
        }
        // Keep only the corners.
        Contour corners;
        const std::size_t count = contour.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Point &before = contour[(i + count - 1) % count];
            const Point &here = contour[i];
            const Point &after = contour[(i + 1) % count];
            const bool straight
                = (before.x == here.x && here.x == after.x) || (before.y == here.y && here.y == after.y);
            if (!straight)
                corners.push_back(here);
        }
        contours.push_back(corners);
    }
    return contours;
}

// Big-endian writing of the font's tables.
class Bytes
{
public:
    void u8(unsigned value) { data.push_back(char(value & 0xFF)); }
    void u16(unsigned value)
    {
        u8(value >> 8);
        u8(value);
    }
    void i16(int value) { u16(unsigned(std::uint16_t(std::int16_t(value)))); }
    void u32(std::uint32_t value)
    {
        u16(value >> 16);
        u16(value & 0xFFFF);
    }
    void text(const std::string &value) { data += value; }
    void pad() { data.resize((data.size() + 3) / 4 * 4, '\0'); }
    void put32(std::size_t at, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            data[at + std::size_t(i)] = char((value >> (24 - 8 * i)) & 0xFF);
    }
    std::string data;
};

std::uint32_t checksum(const std::string &table)
{
    std::string padded = table;
    padded.resize((padded.size() + 3) / 4 * 4, '\0');
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < padded.size(); i += 4) {
        sum += (std::uint32_t(std::uint8_t(padded[i])) << 24) | (std::uint32_t(std::uint8_t(padded[i + 1])) << 16)
            | (std::uint32_t(std::uint8_t(padded[i + 2])) << 8) | std::uint32_t(std::uint8_t(padded[i + 3]));
    }
    return sum;
}

struct Box {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

Box boundsOf(const std::vector<Contour> &contours)
{
    Box box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const Contour &contour : contours) {
        for (const Point &point : contour) {
            box.xMin = std::min(box.xMin, point.x);
            box.yMin = std::min(box.yMin, point.y);
            box.xMax = std::max(box.xMax, point.x);
            box.yMax = std::max(box.yMax, point.y);
        }
    }
    return contours.empty() ? Box{} : box;
}

// One simple glyph of on-curve points with word deltas; empty for a blank glyph.
std::string glyphData(const std::vector<Contour> &contours)
{
    if (contours.empty())
        return {};
    Bytes out;
    const Box box = boundsOf(contours);
    out.i16(int(contours.size()));
    out.i16(box.xMin);
    out.i16(box.yMin);
    out.i16(box.xMax);
    out.i16(box.yMax);
    int end = -1;
    for (const Contour &contour : contours) {
        end += int(contour.size());
        out.u16(unsigned(end));
    }
    out.u16(0); // no instructions
    constexpr unsigned onCurve = 0x01;
    for (const Contour &contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i)
            out.u8(onCurve);
    }
    Point previous;
    for (const Contour &contour : contours) {
        for (const Point &point : contour) {
            out.i16(point.x - previous.x);
            previous.x = point.x;
        }
    }
    for (const Contour &contour : contours) {
        for (const Point &point : contour) {
            out.i16(point.y - previous.y);
            previous.y = point.y;
        }
    }
    out.pad();
    return out.data;
}

struct NameRecord {
    int id;
    std::string text;
};

std::string nameTable(const std::vector<NameRecord> &names)
{
    Bytes strings;
    Bytes records;
    int count = 0;
    // Macintosh Roman, then Windows Unicode (UTF-16BE; the names are ASCII).
    for (const int platform : {1, 3}) {
        for (const NameRecord &name : names) {
            const std::size_t offset = strings.data.size();
            for (const char c : name.text) {
                if (platform == 3)
                    strings.u8(0);
                strings.u8(unsigned(std::uint8_t(c)));
            }
            records.u16(unsigned(platform));
            records.u16(platform == 3 ? 1 : 0);     // encoding
            records.u16(platform == 3 ? 0x409 : 0); // language: US English
            records.u16(unsigned(name.id));
            records.u16(unsigned(strings.data.size() - offset));
            records.u16(unsigned(offset));
            ++count;
        }
    }
    Bytes table;
    table.u16(0);
    table.u16(unsigned(count));
    table.u16(unsigned(6 + 12 * count));
    return table.data + records.data + strings.data;
}

// A format 4 character map of runs of consecutive codes onto consecutive glyphs.
std::string cmapTable(const std::map<int, int> &glyphOfCode)
{
    struct Segment {
        int first, last, firstGlyph;
    };
    std::vector<Segment> segments;
    for (const auto &[code, glyph] : glyphOfCode) {
        if (!segments.empty() && segments.back().last == code - 1
            && segments.back().firstGlyph + (code - segments.back().first) == glyph)
            segments.back().last = code;
        else
            segments.push_back({code, code, glyph});
    }
    segments.push_back({0xFFFF, 0xFFFF, 0x10000}); // the closing segment maps to glyph 0
    const unsigned segCount = unsigned(segments.size());
    unsigned searchRange = 2, entrySelector = 0;
    while (searchRange * 2 <= segCount * 2) {
        searchRange *= 2;
        ++entrySelector;
    }
    Bytes subtable;
    subtable.u16(4);
    subtable.u16(unsigned(16 + 8 * segCount));
    subtable.u16(0);
    subtable.u16(segCount * 2);
    subtable.u16(searchRange);
    subtable.u16(entrySelector);
    subtable.u16(segCount * 2 - searchRange);
    for (const Segment &segment : segments)
        subtable.u16(unsigned(segment.last));
    subtable.u16(0);
    for (const Segment &segment : segments)
        subtable.u16(unsigned(segment.first));
    for (const Segment &segment : segments)
        subtable.u16(unsigned(std::uint16_t(segment.firstGlyph - segment.first)));
    for (std::size_t i = 0; i < segments.size(); ++i)
        subtable.u16(0);
    Bytes table;
    table.u16(0);
    table.u16(2);
    for (const auto &[platform, encoding] : {std::pair{0u, 3u}, std::pair{3u, 1u}}) {
        table.u16(platform);
        table.u16(encoding);
        table.u32(4 + 8 * 2);
    }
    return table.data + subtable.data;
}

void writeFont(Font &font, const std::string &output)
{
    // Glyph 0 .notdef and glyph 1 space are blank; the drawn glyphs follow.
    std::vector<std::vector<Contour>> outlines(2);
    std::map<int, int> glyphOfCode{{0x20, 1}};
    for (Glyph &glyph : font.glyphs) {
        for (const Contour &contour : trace(glyph.rows)) {
            Contour scaled;
            for (const Point &point : contour)
                scaled.push_back({font.left + point.x * font.cell, point.y * font.cell});
            glyph.contours.push_back(scaled);
        }
        // One glyph for each character, so that text taken from a PDF reads as written.
        for (const int code : glyph.codes) {
            glyphOfCode[code] = int(outlines.size());
            outlines.push_back(glyph.contours);
        }
    }
    const unsigned glyphCount = unsigned(outlines.size());

    std::vector<Contour> everything;
    std::size_t maxPoints = 0, maxContours = 0;
    Bytes glyf, loca, hmtx;
    for (const std::vector<Contour> &contours : outlines) {
        loca.u32(std::uint32_t(glyf.data.size()));
        glyf.data += glyphData(contours);
        std::size_t points = 0;
        for (const Contour &contour : contours)
            points += contour.size();
        maxPoints = std::max(maxPoints, points);
        maxContours = std::max(maxContours, contours.size());
        everything.insert(everything.end(), contours.begin(), contours.end());
        hmtx.u16(unsigned(font.advance));
        hmtx.i16(boundsOf(contours).xMin);
    }
    loca.u32(std::uint32_t(glyf.data.size()));
    const Box bounds = boundsOf(everything);

    Bytes head;
    head.u32(0x00010000);
    head.u32(0x00010000); // font revision 1.0
    head.u32(0);          // checksum adjustment, set below
    head.u32(0x5F0F3CF5);
    head.u16(0x0009); // baseline at y 0, integer scaling
    head.u16(unsigned(font.unitsPerEm));
    for (int i = 0; i < 4; ++i)
        head.u32(0); // created and modified: none, so builds are reproducible
    head.i16(bounds.xMin);
    head.i16(bounds.yMin);
    head.i16(bounds.xMax);
    head.i16(bounds.yMax);
    head.u16(0); // regular
    head.u16(8); // smallest readable size
    head.i16(2);
    head.i16(1); // long offsets in loca
    head.i16(0);

    Bytes hhea;
    hhea.u32(0x00010000);
    hhea.i16(font.ascent);
    hhea.i16(-font.descent);
    hhea.i16(0);
    hhea.u16(unsigned(font.advance));
    hhea.i16(bounds.xMin);
    hhea.i16(font.advance - bounds.xMax);
    hhea.i16(bounds.xMax);
    hhea.i16(1);
    hhea.i16(0);
    hhea.i16(0);
    for (int i = 0; i < 4; ++i)
        hhea.i16(0);
    hhea.i16(0);
    hhea.u16(glyphCount);

    Bytes maxp;
    maxp.u32(0x00010000);
    maxp.u16(glyphCount);
    maxp.u16(unsigned(maxPoints));
    maxp.u16(unsigned(maxContours));
    maxp.u16(0);
    maxp.u16(0);
    maxp.u16(2);
    for (int i = 0; i < 8; ++i)
        maxp.u16(0);

    const int glyphHeight = font.rows * font.cell;
    Bytes os2;
    os2.u16(4);
    os2.i16(font.advance);
    os2.u16(400); // weight: regular
    os2.u16(5);   // width: medium
    os2.u16(0);   // installable: may be embedded in documents
    for (const int value : {font.unitsPerEm / 2, font.unitsPerEm / 2, 0, font.unitsPerEm / 5, font.unitsPerEm / 2,
                            font.unitsPerEm / 2, 0, glyphHeight / 2})
        os2.i16(value); // sub- and superscript sizes and offsets
    os2.i16(font.unitsPerEm / 20);
    os2.i16(glyphHeight / 2); // strikeout
    os2.i16(0);               // family class
    for (int i = 0; i < 10; ++i)
        os2.u8(0); // PANOSE: any
    os2.u32(1);    // Unicode range: Basic Latin
    os2.u32(0);
    os2.u32(0);
    os2.u32(0);
    os2.text("BRWY");
    os2.u16(0x0040); // regular
    os2.u16(unsigned(glyphOfCode.begin()->first));
    os2.u16(unsigned(glyphOfCode.rbegin()->first));
    os2.i16(font.ascent);
    os2.i16(-font.descent);
    os2.i16(0);
    os2.u16(unsigned(font.ascent));
    os2.u16(unsigned(font.descent));
    os2.u32(1); // code page: Latin 1
    os2.u32(0);
    os2.i16(glyphHeight); // x-height
    os2.i16(glyphHeight); // cap height
    os2.u16(0);
    os2.u16(0x20);
    os2.u16(1);

    Bytes post;
    post.u32(0x00030000);
    post.u32(0); // upright
    post.i16(-font.cell * 3);
    post.i16(font.cell);
    post.u32(1); // every character the same width
    for (int i = 0; i < 4; ++i)
        post.u32(0);

    const std::vector<NameRecord> names = {
        {0, "Drawn for Brindleway"},
        {1, font.family},
        {2, "Regular"},
        {3, font.family + " Regular 1.000"},
        {4, font.family},
        {5, "Version 1.000"},
        {6, font.family},
    };

    // Tables in the order of their tags.
    const std::vector<std::pair<std::string, std::string>> tables = {
        {"OS/2", os2.data},         {"cmap", cmapTable(glyphOfCode)},
        {"glyf", glyf.data},        {"head", head.data},
        {"hhea", hhea.data},        {"hmtx", hmtx.data},
        {"loca", loca.data},        {"maxp", maxp.data},
        {"name", nameTable(names)}, {"post", post.data},
    };
    const unsigned tableCount = unsigned(tables.size());
    unsigned searchRange = 1, entrySelector = 0;
    while (searchRange * 2 <= tableCount) {
        searchRange *= 2;
        ++entrySelector;
    }
    Bytes file;
    file.u32(0x00010000);
    file.u16(tableCount);
    file.u16(searchRange * 16);
    file.u16(entrySelector);
    file.u16(tableCount * 16 - searchRange * 16);
    std::size_t offset = 12 + 16 * tables.size();
    std::size_t headOffset = 0;
    for (const auto &[tag, data] : tables) {
        file.text(tag);
        file.u32(checksum(data));
        file.u32(std::uint32_t(offset));
        file.u32(std::uint32_t(data.size()));
        if (tag == "head")
            headOffset = offset;
        offset += (data.size() + 3) / 4 * 4;
    }
    for (const auto &table : tables) {
        file.text(table.second);
        file.pad();
    }
    file.put32(headOffset + 8, 0xB1B0AFBAu - checksum(file.data));

    const std::string temporary = output + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.data.data(), std::streamsize(file.data.size()));
        if (!out)
            fail("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0)
        fail("cannot move the font to " + output);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makefont <glyphs file> <output.ttf>\n");
        return 2;
    }
    Font font = readFont(argv[1]);
    writeFont(font, argv[2]);
    return 0;
}
