"""The few X11 requests the figure scripts need, spoken over the display's local socket with
the standard library alone: hear windows being mapped, read a window's size and pixels.

Only for a local Xvfb started without access control; no authorisation is sent."""

import os
import socket
import struct
import time

SUBSTRUCTURE_NOTIFY = 1 << 19
CW_EVENT_MASK = 0x800
MAP_NOTIFY = 19
Z_PIXMAP = 2


class XError(Exception):
    pass


class Display:
    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{number}")
        self.sequence = 0
        self.events = []
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._read(8)
        if head[0] != 1:
            raise XError("the display refused the connection")
        extra = self._read(struct.unpack_from("<H", head, 6)[0] * 4)
        vendor_length = struct.unpack_from("<H", extra, 16)[0]
        formats = extra[21]
        screen = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root = struct.unpack_from("<I", extra, screen)[0]

    def close(self):
        self.sock.close()

    def _read(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise XError("the display closed the connection")
            data += chunk
        return data

    def _next_message(self):
        message = self._read(32)
        if message[0] == 1:
            message += self._read(struct.unpack_from("<I", message, 4)[0] * 4)
        return message

    def _request(self, data):
        self.sock.sendall(data)
        self.sequence = (self.sequence + 1) & 0xFFFF

    def _reply(self):
        """The reply (or None for an error) of the last request; events met are kept."""
        while True:
            message = self._next_message()
            kind = message[0]
            if kind in (0, 1) and struct.unpack_from("<H", message, 2)[0] == self.sequence:
                return message if kind == 1 else None
            if kind > 1:
                self.events.append(message)

    def _sync(self):
        # GetInputFocus: a round trip, so a request without a reply has been carried out.
        self._request(struct.pack("<BxH", 43, 1))
        self._reply()

    def listen_for_new_windows(self):
        self._request(struct.pack("<BxHIII", 2, 4, self.root, CW_EVENT_MASK, SUBSTRUCTURE_NOTIFY))
        self._sync()

    def wait_for_map(self, deadline):
        """The next top-level window mapped, or None by the monotonic deadline (seconds)."""
        while True:
            while self.events:
                event = self.events.pop(0)
                if event[0] & 0x7F == MAP_NOTIFY:
                    return struct.unpack_from("<I", event, 8)[0]
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            self.sock.settimeout(left)
            try:
                self.events.append(self._next_message())
            except socket.timeout:
                return None
            finally:
                self.sock.settimeout(None)

    def geometry(self, window):
        self._request(struct.pack("<BxHI", 14, 2, window))
        reply = self._reply()
        if reply is None:
            return None
        return struct.unpack_from("<HH", reply, 16)

    def pixels(self, window, x, y, width, height):
        """The window's pixels as 32-bit words, or None while it cannot be read."""
        self._request(struct.pack("<BBHIhhHHI", 73, Z_PIXMAP, 5, window, x, y, width, height,
                                  0xFFFFFFFF))
        reply = self._reply()
        if reply is None:
            return None
        data = reply[32:32 + width * height * 4]
        return struct.unpack(f"<{width * height}I", data)


def display_from_environment():
    return Display(os.environ["DISPLAY"])
