"""Window captures through ImageMagick's `import`, read as RGB pixels."""

import os
import subprocess

# One capture takes well under a second; a loaded machine may stretch that many times.
CAPTURE_TIMEOUT_SECONDS = 120


class Frame:
    """One captured picture of a window; pixels are (red, green, blue) tuples."""

    def __init__(self, width, height, rgb_bytes, ppm_bytes):
        self.width = width
        self.height = height
        self._rgb = rgb_bytes
        self._ppm = ppm_bytes

    def same_picture(self, other):
        """True when both captures hold exactly the same pixels."""
        return (self.width, self.height, self._rgb) == (other.width, other.height, other._rgb)

    def pixel(self, x, y):
        """Returns the colour at window pixel (x, y)."""
        offset = 3 * (y * self.width + x)
        return tuple(self._rgb[offset:offset + 3])

    def pixels(self, left, top, right, bottom):
        """Yields (x, y, colour) for every pixel of the box, right and bottom excluded."""
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                yield x, y, self.pixel(x, y)

    def count(self, predicate, box=None):
        """Returns how many pixels of the box (default: all) satisfy predicate(colour)."""
        box = box or (0, 0, self.width, self.height)
        return sum(1 for _, _, colour in self.pixels(*box) if predicate(colour))

    def bounds(self, predicate, box=None):
        """(left, top, right, bottom) around the pixels of the box satisfying predicate, or None."""
        box = box or (0, 0, self.width, self.height)
        points = [(x, y) for x, y, colour in self.pixels(*box) if predicate(colour)]
        if not points:
            return None
        xs = [x for x, _ in points]
        ys = [y for _, y in points]
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1

    def rows_with(self, predicate):
        """Returns the y of every pixel row holding at least one pixel satisfying predicate."""
        return [y for y in range(self.height)
                if any(predicate(self.pixel(x, y)) for x in range(self.width))]

    def save_png(self, path):
        """Writes the picture as a PNG file, for a person to look at."""
        subprocess.run(["convert", "ppm:-", f"png:{path}"], input=self._ppm, check=True,
                       timeout=CAPTURE_TIMEOUT_SECONDS)


def capture(display_name, window_id):
    """Grabs the window's current contents."""
    ppm = subprocess.run(["import", "-silent", "-window", str(window_id), "-depth", "8", "ppm:-"],
                         env=dict(os.environ, DISPLAY=display_name),
                         capture_output=True, check=True, timeout=CAPTURE_TIMEOUT_SECONDS).stdout
    return _parse_ppm(ppm)


def flattened_image(path, background):
    """The image file laid over a plain background colour, as a picture to compare with."""
    red, green, blue = background
    ppm = subprocess.run(["convert", path, "-background", f"rgb({red},{green},{blue})",
                          "-flatten", "-depth", "8", "ppm:-"], capture_output=True, check=True,
                         timeout=CAPTURE_TIMEOUT_SECONDS).stdout
    return _parse_ppm(ppm)


def _parse_ppm(ppm):
    # Binary PPM: "P6", width, height, maximum value, one whitespace byte, then the pixels.
    fields = []
    position = 0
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
    return Frame(width, height, ppm[start:start + 3 * width * height], ppm)
