// Vendor codes of PYX_DeviceInfo::vendor.
#ifndef PYXVENDOR_H
#define PYXVENDOR_H

namespace PYXVendor {

// The maker's own protocol (0) and its brand variants (8, 9 and 10): the devices whose
// configuration, cloud identity and address the program manages itself.
constexpr bool isOwnVendor(int vendor)
{
    return vendor == 0 || vendor == 8 || vendor == 9 || vendor == 10;
}

} // namespace PYXVendor

#endif // PYXVENDOR_H
