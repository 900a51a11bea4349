/* A stand-in for libmanette, the gamepad library of WebKitGTK's UI process, so that a case can
 * give MiniBrowser a pad where no input device can be made. It holds the few functions that
 * WebKit calls, with their signals, and takes its pads from the lines written to the FIFO that
 * VORANGO_PAD_FIFO names:
 *
 *   add              a pad connects
 *   button CODE 0|1  the newest pad's button (an evdev code) is let go or pressed
 *   axis CODE VALUE  its absolute axis (an evdev code) moves to VALUE, from -1 to 1
 *   remove           it disconnects
 *
 * Built as libmanette-0.2.so.0 and found first on LD_LIBRARY_PATH; never shipped. */

#include <fcntl.h>
#include <glib-object.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Turns text commands into GObject signals. Once a monitor exists, the GLib main loop runs
   read_commands whenever the FIFO has bytes; it gathers them into lines, and obey either changes
   the monitor's list of pads or has send emit an event from the newest one. Clients learn of pads
   by iterating the list or from the monitor's signals, and unpack an event with the
   manette_event_get functions while its signal is being emitted. Nothing arrives unless the main
   loop runs. */
typedef struct {
    GObject parent;
    char name[32];
} ManetteDevice;
typedef GObjectClass ManetteDeviceClass;

typedef struct {
    GObject parent;
    /* In order of connecting, newest last, and NULL while there is no pad. The list owns the
       reference that g_object_new returned. */
    GList* devices;
    /* The bytes of a command whose newline has not come yet, kept from one read to the next. */
    GString* line;
} ManetteMonitor;
typedef GObjectClass ManetteMonitorClass;

typedef struct {
    GList* next;
} ManetteMonitorIter;

/* Lives on send's stack and travels as a bare pointer, so a handler must not keep it after it
   returns. */
typedef struct {
    int kind; /* 0 a button, 1 an axis */
    guint16 code;
    double value;
} ManetteEvent;

G_DEFINE_TYPE(ManetteDevice, manette_device, G_TYPE_OBJECT)
G_DEFINE_TYPE(ManetteMonitor, manette_monitor, G_TYPE_OBJECT)

enum { PRESS, RELEASE, ABSOLUTE, HAT, EVENT, DISCONNECTED, DEVICE_SIGNALS };
static guint device_signals[DEVICE_SIGNALS];
enum { CONNECTED, GONE, MONITOR_SIGNALS };
static guint monitor_signals[MONITOR_SIGNALS];

static void manette_device_init(ManetteDevice* device) {
    (void)device;
}

static void manette_device_class_init(ManetteDeviceClass* klass) {
    static const char* const names[DEVICE_SIGNALS] = {"button-press-event",
                                                      "button-release-event",
                                                      "absolute-axis-event",
                                                      "hat-axis-event",
                                                      "event",
                                                      "disconnected"};
    /* Each signal carries the event's pointer except "disconnected": its count of 0 keeps
       g_signal_new from reading the type that follows. */
    for (int i = 0; i < DEVICE_SIGNALS; ++i)
        device_signals[i] =
            g_signal_new(names[i], G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, NULL, NULL, NULL,
                         G_TYPE_NONE, i == DISCONNECTED ? 0 : 1, G_TYPE_POINTER);
}

static void manette_monitor_init(ManetteMonitor* monitor) {
    monitor->line = g_string_new(NULL);
}

static void manette_monitor_class_init(ManetteMonitorClass* klass) {
    monitor_signals[CONNECTED] =
        g_signal_new("device-connected", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, NULL, NULL,
                     NULL, G_TYPE_NONE, 1, manette_device_get_type());
    monitor_signals[GONE] =
        g_signal_new("device-disconnected", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, NULL,
                     NULL, NULL, G_TYPE_NONE, 1, manette_device_get_type());
}

/* Emits the general "event" first, then the specific signal: kind 1 gives ABSOLUTE whatever
   pressed is, kind 0 gives PRESS or RELEASE. With no pad connected the command is dropped
   silently. */
static void send(ManetteMonitor* monitor, int kind, guint16 code, double value, int pressed) {
    if (!monitor->devices)
        return;
    ManetteDevice* device = g_list_last(monitor->devices)->data;
    ManetteEvent event = {kind, code, value};
    g_signal_emit(device, device_signals[EVENT], 0, &event);
    g_signal_emit(device, device_signals[kind ? ABSOLUTE : pressed ? PRESS : RELEASE], 0, &event);
}

static void obey(ManetteMonitor* monitor, const char* line) {
    unsigned code = 0;
    double value = 0;
    if (strcmp(line, "add") == 0) {
        ManetteDevice* device = g_object_new(manette_device_get_type(), NULL);
        /* Counted before the pad joins the list, so the first is number 1. A number can come back:
           add, add, remove, add names the last pad 2 again. */
        snprintf(device->name, sizeof device->name, "Vorango test pad %u",
                 g_list_length(monitor->devices) + 1);
        /* Listed before the signal, so that a handler that iterates the monitor already finds the
           pad. */
        monitor->devices = g_list_append(monitor->devices, device);
        g_signal_emit(monitor, monitor_signals[CONNECTED], 0, device);
    } else if (strcmp(line, "remove") == 0 && monitor->devices) {
        GList* last = g_list_last(monitor->devices);
        ManetteDevice* device = last->data;
        /* Unlinked before the signals, so handlers no longer find it in the list; the list's
           reference is dropped only after both, which keeps the device alive for them. */
        monitor->devices = g_list_delete_link(monitor->devices, last);
        g_signal_emit(device, device_signals[DISCONNECTED], 0);
        g_signal_emit(monitor, monitor_signals[GONE], 0, device);
        g_object_unref(device);
    } else if (sscanf(line, "button %u %lf", &code, &value) == 2) {
        send(monitor, 0, (guint16)code, 0, value != 0);
    } else if (sscanf(line, "axis %u %lf", &code, &value) == 2) {
        send(monitor, 1, (guint16)code, value, 0);
    } else {
        g_printerr("stand-in pad: what is \"%s\"?\n", line);
    }
}

static gboolean read_commands(GIOChannel* channel, GIOCondition condition, gpointer data) {
    (void)condition;
    ManetteMonitor* monitor = data;
    char bytes[256];
    ssize_t got;
    /* Drains the FIFO. The descriptor is non-blocking, so read returns -1 once it is empty instead
       of stalling the main loop. */
    while ((got = read(g_io_channel_unix_get_fd(channel), bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            if (bytes[i] != '\n') {
                g_string_append_c(monitor->line, bytes[i]);
                continue;
            }
            /* A command may span reads: "butt" and then "on 3 1" with its newline are obeyed as
               "button 3 1". */
            obey(monitor, monitor->line->str);
            g_string_truncate(monitor->line, 0);
        }
    }
    return G_SOURCE_CONTINUE;
}

ManetteMonitor* manette_monitor_new(void) {
    ManetteMonitor* monitor = g_object_new(manette_monitor_get_type(), NULL);
    const char* fifo = getenv("VORANGO_PAD_FIFO");
    /* Read and write, so that a writer that closes it is no end of the commands. */
    int fd = fifo ? open(fifo, O_RDWR | O_NONBLOCK | O_CLOEXEC) : -1;
    /* The caller still gets a working monitor, one that never has a pad. */
    if (fd < 0) {
        g_printerr("stand-in pad: no FIFO in VORANGO_PAD_FIFO\n");
        return monitor;
    }
    GIOChannel* channel = g_io_channel_unix_new(fd);
    g_io_add_watch(channel, G_IO_IN, read_commands, monitor);
    /* The watch holds its own reference, so the channel stays open. */
    g_io_channel_unref(channel);
    return monitor;
}

/* The iterator points into the monitor's own list, so finish with it before a pad is removed. */
ManetteMonitorIter* manette_monitor_iterate(ManetteMonitor* monitor) {
    ManetteMonitorIter* iter = g_new(ManetteMonitorIter, 1);
    iter->next = monitor->devices;
    return iter;
}

/* Lends the device without adding a reference; at the end it leaves *device untouched. */
gboolean manette_monitor_iter_next(ManetteMonitorIter* iter, ManetteDevice** device) {
    if (!iter->next)
        return FALSE;
    *device = iter->next->data;
    iter->next = iter->next->next;
    return TRUE;
}

void manette_monitor_iter_free(ManetteMonitorIter* iter) {
    g_free(iter);
}

const char* manette_device_get_name(ManetteDevice* device) {
    return device->name;
}

/* Returns FALSE for an axis event and leaves *button as it was, so a handler of "event" can try
   each getter in turn. */
gboolean manette_event_get_button(const ManetteEvent* event, guint16* button) {
    if (event->kind != 0)
        return FALSE;
    *button = event->code;
    return TRUE;
}

gboolean manette_event_get_absolute(const ManetteEvent* event, guint16* axis, double* value) {
    if (event->kind != 1)
        return FALSE;
    *axis = event->code;
    *value = event->value;
    return TRUE;
}
