/*
 * Computes a CRC by table lookup and returns it as upper-case hex text. configure stores the
 * settings and rebuilds the tables for the chosen mode; checksum then only reads them, so one
 * configured object can serve call after call. The reflected mode consumes four bytes per step and
 * finishes the remainder singly, while the other mode goes byte by byte. Tables and mode must
 * match: code that changes m_mode has to run buildTable before the next checksum.
 */
#ifndef VTABLECRC_H
#define VTABLECRC_H

#include "vcrccalculator.h"

#include <array>
#include <limits>

// The table-driven algorithm shared by the 16- and 32-bit calculators;
// Register is the unsigned register type, the two polynomials are those of
// the reflected and the non-reflected mode.
template<typename Register, Register ReflectedPolynomial, Register NormalPolynomial>
class VTableCrc : public VCRCCalculator
{
    static_assert(std::numeric_limits<Register>::is_integer
                      && !std::numeric_limits<Register>::is_signed,
                  "the register is an unsigned integer");

public:
    static constexpr int RegisterBits = std::numeric_limits<Register>::digits;

    // The tables are built for the default mode here, so checksum gives a real CRC even before the
    // first configure.
    VTableCrc() { buildTable(); }

    void configure(int mode, quint32 init, bool invert, bool byteSwap) override
    {
        m_invert = invert;
        m_byteSwap = byteSwap;
        m_mode = mode;
        // A 16-bit register keeps the low half of init: 0x1FFFF becomes 0xFFFF.
        m_init = static_cast<Register>(init);
        buildTable();
    }

    QByteArray checksum(const QByteArray &data, int width) const override
    {
        // Empty input yields the start value itself, with neither inversion nor byte swap applied.
        if (data.isEmpty())
            return toText(m_init, width);

        Register reg = m_init;
        const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
        const int size = data.size();
        if (m_mode == ReflectedMode) {
            int i = 0;
            // Four bytes per step: the register, at most four bytes wide,
            // is shifted out completely, so the result is the sum of each
            // byte's table entry for the bytes that follow it.
            for (; i + 4 <= size; i += 4) {
                // Assembled by shifts, lowest byte first, so the result does not depend on the
                // host's byte order.
                const quint32 mixed = quint32(bytes[i]) | (quint32(bytes[i + 1]) << 8)
                                      | (quint32(bytes[i + 2]) << 16)
                                      | (quint32(bytes[i + 3]) << 24);
                const quint32 x = mixed ^ quint32(reg);
                // The group's first byte has three bytes after it, hence slice 3; the last has
                // none, hence slice 0.
                reg = static_cast<Register>(m_slices[3][x & 0xFFu] ^ m_slices[2][(x >> 8) & 0xFFu]
                                            ^ m_slices[1][(x >> 16) & 0xFFu]
                                            ^ m_slices[0][x >> 24]);
            }
            for (; i < size; ++i)
                reg = static_cast<Register>((reg >> 8) ^ m_slices[0][(reg ^ bytes[i]) & 0xFFu]);
        } else {
            for (int i = 0; i < size; ++i) {
                // The register is consumed from its top byte: for 16 bits, 0x12AB with data byte
                // 0x34 gives index 0x26.
                const uint index = ((reg >> (RegisterBits - 8)) ^ bytes[i]) & 0xFFu;
                reg = static_cast<Register>((reg << 8) ^ m_slices[0][index]);
            }
        }
        if (m_invert)
            reg = static_cast<Register>(~reg);
        if (m_byteSwap)
            reg = swapBytes(reg);
        return toText(reg, width);
    }

    int mode() const { return m_mode; }
    Register init() const { return m_init; }
    bool invert() const { return m_invert; }
    bool byteSwap() const { return m_byteSwap; }

private:
    static constexpr Register TopBit = Register(Register(1) << (RegisterBits - 1));

    // Fills slice 0 by running every byte value through eight single-bit steps, then derives the
    // higher slices from it.
    void buildTable()
    {
        for (uint i = 0; i < 256; ++i) {
            Register r;
            if (m_mode == ReflectedMode) {
                r = static_cast<Register>(i);
                for (int bit = 0; bit < 8; ++bit)
                    r = (r & 1u) ? static_cast<Register>((r >> 1) ^ ReflectedPolynomial)
                                 : static_cast<Register>(r >> 1);
            } else {
                r = static_cast<Register>(Register(i) << (RegisterBits - 8));
                for (int bit = 0; bit < 8; ++bit)
                    r = (r & TopBit) ? static_cast<Register>((r << 1) ^ NormalPolynomial)
                                     : static_cast<Register>(r << 1);
            }
            m_slices[0][i] = r;
        }
        // m_slices[k][i]: byte i followed by k zero bytes, for the
        // four-byte step of the reflected algorithm.
        for (int k = 1; k < Slices && m_mode == ReflectedMode; ++k) {
            for (uint i = 0; i < 256; ++i) {
                // One more zero byte after the entry of the slice below, which therefore must be
                // complete first. The non-reflected mode leaves slices 1 to 3 as they were, since
                // checksum does not read them there.
                const Register previous = m_slices[k - 1][i];
                m_slices[k][i]
                    = static_cast<Register>((previous >> 8) ^ m_slices[0][previous & 0xFFu]);
            }
        }
    }

    // Takes bytes off the low end and appends them: 0x1234 gives 0x34, then 0x3412.
    static Register swapBytes(Register value)
    {
        Register swapped = 0;
        for (int byte = 0; byte < RegisterBits / 8; ++byte) {
            swapped = static_cast<Register>((swapped << 8) | (value & 0xFFu));
            value = static_cast<Register>(value >> 8);
        }
        return swapped;
    }

    // Pads on the left but never cuts: 0x1A at width 4 is 001A, while 0x12345 stays 12345.
    static QByteArray toText(Register value, int width)
    {
        return QByteArray::number(static_cast<qulonglong>(value), 16)
            .toUpper()
            .rightJustified(width, '0');
    }

    static constexpr int Slices = 4;
    static_assert(RegisterBits <= 32, "the four-byte step needs a register of at most 32 bits");

    std::array<std::array<Register, 256>, Slices> m_slices{};
    bool m_invert = false;
    bool m_byteSwap = false;
    int m_mode = ReflectedMode;
    Register m_init = 0;
};

#endif // VTABLECRC_H
