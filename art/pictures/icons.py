"""Control icons: white shapes on clear, 128 by 128, tinted by the interface. Drawn on a 100-unit grid."""
import numpy as np

from .canvas import Canvas, save, star_points

SIZE = 128
W = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


class Icon:
    """A canvas whose coordinates run 0..100 across the icon."""

    def __init__(self):
        self.canvas = Canvas(SIZE, SIZE)

    def p(self, points):
        return [(x * SIZE / 100, y * SIZE / 100) for x, y in points]

    def u(self, value):
        return value * SIZE / 100

    def poly(self, points, fill=W):
        self.canvas.polygon(self.p(points), fill)

    def line(self, points, width, fill=W):
        self.canvas.line(self.p(points), fill, self.u(width))
        for x, y in self.p([points[0], points[-1]]):
            self.canvas.circle((x, y), self.u(width) / 2, fill)

    def circle(self, centre, radius, fill=W, outline=None, width=0):
        (x, y), = self.p([centre])
        self.canvas.circle((x, y), self.u(radius), fill, outline, self.u(width))

    def arc(self, centre, radius, start, end, width, fill=W):
        (x, y), = self.p([centre])
        r = self.u(radius)
        self.canvas.arc((x - r, y - r, x + r, y + r), start, end, fill, self.u(width))

    def arc_arrow(self, centre, radius, start, end, width, head=20):
        """An arc drawn clockwise from `start` to `end` degrees (y down), with a head at its end."""
        self.arc(centre, radius, start, end - head * 0.5 * 180 / (np.pi * radius), width)
        a = np.radians(end)
        tip = (centre[0] + radius * np.cos(a), centre[1] + radius * np.sin(a))
        back = np.radians(end - head * 180 / (np.pi * radius))
        base = (centre[0] + radius * np.cos(back), centre[1] + radius * np.sin(back))
        self.arrow_head(tip, (tip[0] - base[0], tip[1] - base[1]), head)

    def rect(self, box, radius=0, fill=W):
        (x0, y0), (x1, y1) = self.p([box[:2], box[2:]])
        self.canvas.rounded((x0, y0, x1, y1), self.u(radius), fill)

    def arrow_head(self, tip, direction, size=16):
        d = np.array(direction, float) / np.linalg.norm(direction)
        n = np.array([-d[1], d[0]])
        tip = np.array(tip, float)
        base = tip - d * size
        self.poly([tuple(tip), tuple(base + n * size * 0.6), tuple(base - n * size * 0.6)])

    def ball(self, centre, radius):
        self.circle(centre, radius)
        x, y = centre
        pentagon = [(x + radius * 0.42 * np.cos(np.radians(a)), y + radius * 0.42 * np.sin(np.radians(a)))
                    for a in range(-90, 270, 72)]
        self.poly(pentagon, CLEAR)

    def result(self):
        return self.canvas.result()


def pass_(i):
    i.ball((22, 70), 12)
    i.line([(38, 62), (72, 40)], 7)
    i.arrow_head((86, 31), (14, -9), 20)


def through(i):
    i.ball((18, 78), 11)
    for a, b in (((32, 68), (44, 58)), ((52, 52), (62, 44))):
        i.line([a, b], 7)
    i.arrow_head((86, 26), (14, -12), 20)
    i.circle((78, 70), 7)


def shoot(i):
    i.rect((6, 10, 94, 17), 2)
    i.rect((6, 10, 13, 58), 2)
    i.rect((87, 10, 94, 58), 2)
    for x in range(20, 84, 12):
        i.line([(x, 22), (x, 54)], 2)
    i.ball((62, 38), 14)
    for y, length in ((74, 30), (84, 22), (64, 18)):
        i.line([(14, y + 4), (14 + length, y - 8)], 6)


def cross(i):
    i.arc_arrow((52, 78), 40, 195, 345, 7)
    i.ball((14, 84), 11)


def tackle(i):
    # A leg sliding in along the ground, studs first, under the ball.
    i.line([(10, 56), (52, 76)], 14)
    i.poly([(48, 66), (68, 72), (72, 84), (50, 86)])
    i.ball((80, 66), 12)
    for x in (12, 22, 32):
        i.line([(x, 90), (x + 12, 90)], 4)


def switch(i):
    i.arc_arrow((50, 50), 32, 200, 350, 8, 18)
    i.arc_arrow((50, 50), 32, 20, 170, 8, 18)


def pause(i):
    i.rect((26, 18, 42, 82), 4)
    i.rect((58, 18, 74, 82), 4)


def play(i):
    i.poly([(30, 16), (82, 50), (30, 84)])


def tactic_up(i):
    i.line([(18, 62), (50, 30), (82, 62)], 12)


def tactic_down(i):
    i.line([(18, 38), (50, 70), (82, 38)], 12)


def _speaker(i):
    i.poly([(12, 38), (30, 38), (52, 18), (52, 82), (30, 62), (12, 62)])


def sound_on(i):
    _speaker(i)
    i.arc((52, 50), 18, -50, 50, 7)
    i.arc((52, 50), 34, -50, 50, 7)


def sound_off(i):
    _speaker(i)
    i.line([(64, 36), (88, 64)], 7)
    i.line([(88, 36), (64, 64)], 7)


def music(i):
    i.circle((28, 74), 13)
    i.circle((72, 66), 13)
    i.rect((36, 18, 44, 74))
    i.rect((80, 12, 86, 66))
    i.poly([(36, 18), (86, 8), (86, 22), (36, 32)])


def replay(i):
    i.arc_arrow((50, 52), 32, -60, 200, 9, 22)
    i.poly([(42, 38), (66, 52), (42, 66)])


def back(i):
    i.line([(84, 50), (24, 50)], 10)
    i.line([(46, 24), (20, 50), (46, 76)], 10)


def close(i):
    i.line([(22, 22), (78, 78)], 11)
    i.line([(78, 22), (22, 78)], 11)


def check(i):
    i.line([(18, 52), (40, 74), (84, 28)], 11)


def settings(i):
    for k in range(8):
        a = np.radians(k * 45)
        i.line([(50 + 28 * np.cos(a), 50 + 28 * np.sin(a)), (50 + 40 * np.cos(a), 50 + 40 * np.sin(a))], 13)
    i.circle((50, 50), 30)
    i.circle((50, 50), 12, CLEAR)


def lock(i):
    i.arc((50, 40), 20, 180, 360, 9)
    i.line([(30, 40), (30, 48)], 9)
    i.line([(70, 40), (70, 48)], 9)
    i.rect((18, 44, 82, 90), 8)
    i.circle((50, 62), 7, CLEAR)
    i.rect((47, 62, 53, 76), 0, CLEAR)


def coin(i):
    i.circle((50, 50), 42)
    i.circle((50, 50), 33, CLEAR)
    i.circle((50, 50), 28)
    i.canvas.text((SIZE / 2, SIZE / 2 + 2), "M", i.u(36), CLEAR)


def star(i):
    i.poly(star_points((50, 54), 46, 19))


def profile(i):
    i.circle((50, 32), 20)
    i.canvas.rounded((i.u(14), i.u(58), i.u(86), i.u(110)), i.u(34), W)


def exit_(i):
    i.rect((14, 12, 22, 88))
    i.rect((14, 12, 56, 20))
    i.rect((14, 80, 56, 88))
    i.line([(40, 50), (80, 50)], 10)
    i.line([(66, 32), (86, 50), (66, 68)], 10)


def link(i):
    i.rect((14, 30, 22, 86))
    i.rect((14, 78, 70, 86))
    i.rect((62, 56, 70, 86))
    i.rect((14, 30, 40, 38))
    i.line([(46, 54), (80, 20)], 9)
    i.poly([(56, 14), (86, 14), (86, 44)])


def trophy(i):
    i.canvas.rounded((i.u(26), i.u(10), i.u(74), i.u(56)), i.u(22), W)
    i.rect((26, 10, 74, 30))
    i.arc((24, 30), 13, 90, 270, 7)
    i.arc((76, 30), 13, -90, 90, 7)
    i.rect((44, 54, 56, 74))
    i.rect((28, 74, 72, 88), 4)


def gloves(i):
    for x, flip in ((30, -1), (70, 1)):
        i.canvas.rounded((i.u(x - 17), i.u(30), i.u(x + 17), i.u(82)), i.u(14), W)
        for k in range(4):
            fx = x - 12 + k * 8
            i.line([(fx, 34), (fx, 18 + abs(k - 1.5) * 4)], 7)
        i.line([(x - flip * 16, 62), (x - flip * 26, 44)], 9)


def whistle(i):
    i.circle((40, 58), 24)
    i.rect((40, 34, 86, 54), 6)
    i.circle((40, 58), 9, CLEAR)
    i.arc((24, 40), 14, 180, 270, 5)


ICONS = {name.rstrip("_"): f for name, f in list(globals().items())
         if callable(f) and f.__module__ == __name__ and not name.startswith("_") and name not in ("Icon",)}


def build(names):
    for name, draw in ICONS.items():
        if names and name not in names:
            continue
        icon = Icon()
        draw(icon)
        save(icon.result(), f"textures/icons/{name}.png")
