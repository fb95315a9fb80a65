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

    VTableCrc() { buildTable(); }

    void configure(int mode, quint32 init, bool invert, bool byteSwap) override
    {
        m_invert = invert;
        m_byteSwap = byteSwap;
        m_mode = mode;
        m_init = static_cast<Register>(init);
        buildTable();
    }

    QByteArray checksum(const QByteArray &data, int width) const override
    {
        if (data.isEmpty())
            return toText(m_init, width);

        Register reg = m_init;
        const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
        const int size = data.size();
        if (m_mode == ReflectedMode) {
            for (int i = 0; i < size; ++i)
                reg = static_cast<Register>((reg >> 8) ^ m_table[(reg ^ bytes[i]) & 0xFFu]);
        } else {
            for (int i = 0; i < size; ++i) {
                const uint index = ((reg >> (RegisterBits - 8)) ^ bytes[i]) & 0xFFu;
                reg = static_cast<Register>((reg << 8) ^ m_table[index]);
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
            m_table[i] = r;
        }
    }

    static Register swapBytes(Register value)
    {
        Register swapped = 0;
        for (int byte = 0; byte < RegisterBits / 8; ++byte) {
            swapped = static_cast<Register>((swapped << 8) | (value & 0xFFu));
            value = static_cast<Register>(value >> 8);
        }
        return swapped;
    }

    static QByteArray toText(Register value, int width)
    {
        return QByteArray::number(static_cast<qulonglong>(value), 16)
            .toUpper()
            .rightJustified(width, '0');
    }

    std::array<Register, 256> m_table{};
    bool m_invert = false;
    bool m_byteSwap = false;
    int m_mode = ReflectedMode;
    Register m_init = 0;
};

#endif // VTABLECRC_H
