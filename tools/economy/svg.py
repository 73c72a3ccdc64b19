"""Writes the part of SVG that the game reads: paths, shapes and gradients in hex colours."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def mix(color, other, share):
    """Blends two '#rrggbb' colours."""
    pairs = zip(bytes.fromhex(color[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def number(value):
    return f"{value:.1f}".removesuffix(".0")


def points_text(points):
    return " ".join(f"{number(x)},{number(y)}" for x, y in points)


class Picture:
    """Shapes in the order in which they are painted. Y runs down."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.elements = []

    def add(self, tag, **attributes):
        text = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items() if value is not None)
        self.elements.append(f"<{tag}{text}/>")

    def polygon(self, points, fill, opacity=None):
        # An outline in the same colour closes the hairlines between neighbouring facets.
        self.add("polygon", points=points_text(points), fill=fill, stroke=None if opacity else fill, opacity=opacity)

    def stroke(self, points, color, width, opacity=None):
        self.add("polyline", points=points_text(points), fill="none", stroke=color, stroke_width=number(width),
                 opacity=opacity)

    def ellipse(self, x, y, rx, ry, fill, opacity=None):
        self.add("ellipse", cx=number(x), cy=number(y), rx=number(rx), ry=number(ry), fill=fill, opacity=opacity)

    def disc(self, x, y, radius, fill, opacity=None):
        self.ellipse(x, y, radius, radius, fill, opacity)

    def path(self, outline, fill, opacity=None):
        self.add("path", d=outline, fill=fill, opacity=opacity)

    def sparkle(self, u, v, size=11):
        self.path(f"M{u} {v - size}Q{u} {v} {u + size} {v}Q{u} {v} {u} {v + size}Q{u} {v} {u - size} {v}"
                  f"Q{u} {v} {u} {v - size}z", "#fff6a8")

    def band(self, top, bottom, top_color, bottom_color):
        """A gradient across the whole width."""
        name = f"band{len(self.elements)}"
        self.elements.append(
            f'<defs><linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{bottom}">'
            f'<stop offset="0" stop-color="{top_color}"/><stop offset="1" stop-color="{bottom_color}"/>'
            "</linearGradient></defs>")
        self.add("rect", y=top, width=self.width, height=bottom - top, fill=f"url(#{name})")

    def begin(self, x, y, scale=1, turn=0):
        """Until `end`, shapes are drawn about this point."""
        self.elements.append(f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">')

    def end(self):
        self.elements.append("</g>")

    def save(self, asset_path):
        file = ASSETS / f"{asset_path}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}"><g stroke-width="0.7" stroke-linejoin="round" '
                'stroke-linecap="round">')
        file.write_text("\n".join([head, *self.elements, "</g></svg>"]) + "\n")
