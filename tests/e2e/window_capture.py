"""Window captures read as RGB pixels, taken through Xlib and kept as PNG files by Pillow;
ImageMagick turns image files into pictures to compare with."""

import collections
import subprocess

from PIL import Image

# Generous: ImageMagick starts slowly on a loaded machine.
CONVERT_TIMEOUT_SECONDS = 120
# zlib's fastest level: a capture is written for a person to look at, often, and read seldom.
PNG_COMPRESS_LEVEL = 1


class Frame:
    """One captured picture of a window; pixels are (red, green, blue) tuples."""

    def __init__(self, width, height, rgb_bytes):
        self.width = width
        self.height = height
        self._rgb = rgb_bytes

    def same_picture(self, other):
        """True when both captures hold exactly the same pixels."""
        return (self.width, self.height, self._rgb) == (other.width, other.height, other._rgb)

    def pixel(self, x, y):
        """Returns the colour at window pixel (x, y)."""
        offset = 3 * (y * self.width + x)
        return tuple(self._rgb[offset:offset + 3])

    def has_colour(self, colour):
        """True when some pixel is exactly the (red, green, blue) colour."""
        wanted = bytes(colour)
        found = self._rgb.find(wanted)
        # A match may straddle two pixels; only one starting on a pixel counts.
        while found >= 0 and found % len(wanted):
            found = self._rgb.find(wanted, found + 1)
        return found >= 0

    def row_bytes(self, y, left, right):
        """The RGB bytes of pixels left to right (excluded) of row y."""
        start = 3 * (y * self.width)
        return self._rgb[start + 3 * left:start + 3 * right]

    def count(self, predicate, box=None):
        """Returns how many pixels of the box (default: all) satisfy predicate(colour)."""
        found = collections.Counter()
        for _, _, row in self._rows(box):
            if _plain(row):
                found[tuple(row[:3])] += len(row) // 3
            else:
                found.update(_colours(row))
        matches = _Verdicts(predicate)
        return sum(number for colour, number in found.items() if matches[colour])

    def bounds(self, predicate, box=None):
        """(left, top, right, bottom) around the pixels of the box satisfying predicate, or None."""
        matches = _Verdicts(predicate)
        xs, ys = [], []
        for y, left, row in self._rows(box):
            if any(matches[colour] for colour in _distinct_colours(row)):
                ys.append(y)
                xs.extend(x for x, colour in enumerate(_colours(row), left) if matches[colour])
        if not ys:
            return None
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1

    def rows_with(self, predicate):
        """Returns the y of every pixel row holding at least one pixel satisfying predicate."""
        matches = _Verdicts(predicate)
        return [y for y, _, row in self._rows(None)
                if any(matches[colour] for colour in _distinct_colours(row))]

    def _rows(self, box):
        """(y, left, RGB bytes) of each row of the box (default: all), cut to the picture."""
        left, top, right, bottom = box or (0, 0, self.width, self.height)
        left, right = max(left, 0), min(right, self.width)
        if left >= right:
            return
        for y in range(max(top, 0), min(bottom, self.height)):
            yield y, left, self.row_bytes(y, left, right)

    def save_png(self, path):
        """Writes the picture as a PNG file, for a person to look at."""
        Image.frombytes("RGB", (self.width, self.height), self._rgb).save(
            path, "PNG", compress_level=PNG_COMPRESS_LEVEL)


class _Verdicts(dict):
    """predicate(colour), worked out once for each colour: a window shows few colours, and each
    shows in many pixels."""

    def __init__(self, predicate):
        super().__init__()
        self._predicate = predicate

    def __missing__(self, colour):
        verdict = self[colour] = bool(self._predicate(colour))
        return verdict


def _colours(rgb):
    """The (red, green, blue) colour of each pixel of RGB bytes, in order."""
    return zip(rgb[0::3], rgb[1::3], rgb[2::3])


def _plain(row):
    """True when every pixel of the row of RGB bytes has one colour, as most rows of a blank
    screen do."""
    return row == row[:3] * (len(row) // 3)


def _distinct_colours(row):
    return {tuple(row[:3])} if _plain(row) else set(_colours(row))


def capture(connection, window_id):
    """Grabs the window's current contents through an x11_client.Connection."""
    return Frame(*connection.window_picture(window_id))


def flattened_images(paths, background):
    """Each image file laid over a plain background colour, as pictures to compare with, in the
    order of the paths: one ImageMagick run for them all."""
    red, green, blue = background
    ppm = subprocess.run(["convert", *paths, "-background", f"rgb({red},{green},{blue})",
                          "-alpha", "remove", "-depth", "8", "ppm:-"], capture_output=True,
                         check=True, timeout=CONVERT_TIMEOUT_SECONDS).stdout
    frames, position = [], 0
    while len(frames) < len(paths):
        frame, position = _parse_ppm(ppm, position)
        frames.append(frame)
    return frames


def _parse_ppm(ppm, position):
    """The picture of the binary PPM image at that offset of the bytes, and the offset after it."""
    # "P6", width, height, maximum value, one whitespace byte, then the pixels.
    fields = []
    while len(fields) < 4:
        while ppm[position:position + 1].isspace():
            position += 1
        end = position
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[position:end])
        position = end
    magic, width, height, maximum = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or maximum != 255:
        raise ValueError("unexpected capture format")
    start = position + 1
    end = start + 3 * width * height
    return Frame(width, height, ppm[start:end]), end
