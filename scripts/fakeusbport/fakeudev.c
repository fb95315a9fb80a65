/*
 * A stand-in for the udev calls of the serial-port listing, loaded with
 * LD_PRELOAD into the real application, so that a pty shows in its port
 * listing as a USB scanner port and leaves it as an unplugged cable does.
 *
 * ZW_FAKE_USB_NODE names the device node (a symbolic link to the pty, e.g.
 * /dev/ttyUSB7). While that node exists the listing holds exactly one tty
 * device: that node, with the USB vendor and product ids of the scanner's
 * adapter; once it is removed the listing is empty. No other device is
 * listed.
 *
 *   cc -shared -fPIC -o fakeudev.so fakeudev.c
 *   ZW_FAKE_USB_NODE=/dev/ttyUSB7 LD_PRELOAD=$PWD/fakeudev.so zonewright
 */
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

struct udev
{
    int unused;
};
struct udev_enumerate
{
    int unused;
};
struct udev_list_entry
{
    int unused;
};
struct udev_device
{
    int parent;
};

static struct udev fake_udev;
static struct udev_enumerate fake_enumerate;
static struct udev_list_entry fake_entry;
static struct udev_device fake_device = {0};
static struct udev_device fake_parent = {1};

static const char *node(void)
{
    const char *name = getenv("ZW_FAKE_USB_NODE");
    return name && *name ? name : "/dev/ttyUSB7";
}

static const char *node_name(void)
{
    const char *slash = strrchr(node(), '/');
    return slash ? slash + 1 : node();
}

struct udev *udev_new(void)
{
    return &fake_udev;
}

struct udev *udev_unref(struct udev *udev)
{
    (void)udev;
    return NULL;
}

struct udev_enumerate *udev_enumerate_new(struct udev *udev)
{
    (void)udev;
    return &fake_enumerate;
}

int udev_enumerate_add_match_subsystem(struct udev_enumerate *enumerate, const char *subsystem)
{
    (void)enumerate;
    (void)subsystem;
    return 0;
}

int udev_enumerate_scan_devices(struct udev_enumerate *enumerate)
{
    (void)enumerate;
    return 0;
}

struct udev_list_entry *udev_enumerate_get_list_entry(struct udev_enumerate *enumerate)
{
    (void)enumerate;
    return access(node(), F_OK) == 0 ? &fake_entry : NULL;
}

struct udev_enumerate *udev_enumerate_unref(struct udev_enumerate *enumerate)
{
    (void)enumerate;
    return NULL;
}

struct udev_list_entry *udev_list_entry_get_next(struct udev_list_entry *entry)
{
    (void)entry;
    return NULL;
}

const char *udev_list_entry_get_name(struct udev_list_entry *entry)
{
    (void)entry;
    return "/sys/devices/fake-usb/tty/fake";
}

struct udev_device *udev_device_new_from_syspath(struct udev *udev, const char *syspath)
{
    (void)udev;
    (void)syspath;
    return &fake_device;
}

struct udev_device *udev_device_unref(struct udev_device *device)
{
    (void)device;
    return NULL;
}

struct udev_device *udev_device_get_parent(struct udev_device *device)
{
    return device == &fake_device ? &fake_parent : NULL;
}

const char *udev_device_get_devnode(struct udev_device *device)
{
    return device == &fake_device ? node() : NULL;
}

const char *udev_device_get_sysname(struct udev_device *device)
{
    return device == &fake_device ? node_name() : "fake-usb";
}

const char *udev_device_get_driver(struct udev_device *device)
{
    (void)device;
    return "cdc_acm";
}

const char *udev_device_get_property_value(struct udev_device *device, const char *key)
{
    (void)device;
    static const struct
    {
        const char *key;
        const char *value;
    } properties[] = {
        {"ID_VENDOR_ID", "2e6a"},     {"ID_MODEL_ID", "0000"},         {"ID_VENDOR", "Emulated"},
        {"ID_MODEL", "Scanner_Port"}, {"ID_SERIAL_SHORT", "SN000123"},
    };
    for (size_t i = 0; i < sizeof properties / sizeof *properties; ++i) {
        if (strcmp(key, properties[i].key) == 0)
            return properties[i].value;
    }
    return NULL;
}
