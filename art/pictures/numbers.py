"""Shirt numbers 2 to 21 for the free-kick wall: white with a dark rim, on clear, to print on a shirt's back."""
from PIL import ImageFilter

from .canvas import Canvas, save

SIZE = 256


def number_picture(number):
    canvas = Canvas(SIZE, SIZE)
    size = 210 if number < 10 else 170
    canvas.text((SIZE / 2, SIZE / 2 + 6), str(number), size, (255, 255, 255, 255), stroke=7,
                stroke_fill=(20, 24, 36, 255))
    image = canvas.result()
    return image.filter(ImageFilter.SMOOTH_MORE) if number < 0 else image


def build(names):
    for number in range(2, 22):
        if names and str(number) not in names:
            continue
        save(number_picture(number), f"Numbers/number{number}.png")
