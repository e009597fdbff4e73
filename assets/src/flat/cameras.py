"""The one table of cameras: every scene's standpoint in the flat, reused by the films.

Cameras are level (pitch 0) so that uprights stay upright; `shift` moves the frame up or down
instead of tilting. `dir` is the wall the camera faces: N +y, E +x, S −y, W −x. Lenses are in mm
on a 36 mm sensor fitted to the picture's height (portrait 3:4).
"""

YAW = {"N": 0.0, "W": 90.0, "S": 180.0, "E": -90.0}

CAMERAS = {
    # living room: x −2.2..2.6, y −1.5..2.72
    "living": dict(room="living", pos=(0.0, 0.0, 0.75), dir="N", lens=22),
    # the air monitor on the television bench, seen from two thirds of a metre
    "cu_monitor": dict(room="living", pos=(1.127, 1.569, 0.336), dir="N", lens=50),
    # kitchen: x −3.5..2, y −1.8..1.8 (the sink wall north, stove east, window and table west)
    "kitchen_sink": dict(room="kitchen", pos=(0.0, -1.2, 1.5), dir="N", lens=24, shift=-0.05),
    "kitchen_stove": dict(room="kitchen", pos=(-1.3, 0.0, 1.5), dir="E", lens=26, shift=-0.02),
    # the cards on the cooker hood's front, from half a metre
    "cu_magnets": dict(room="kitchen", pos=(1.072, 0.0, 2.523), dir="E", lens=50),
    "kitchen_dining": dict(room="kitchen", pos=(0.2, 0.0, 1.45), dir="W", lens=24),
    # the window's handle and sill from a step in front of it
    "kitchen_window": dict(room="kitchen", pos=(-2.5, 0.05, 1.18), dir="W", lens=35),
    "kitchen_fridge": dict(room="kitchen", pos=(0.9, -0.25, 1.5), dir="S", lens=26),
    "kitchen_pantry": dict(room="kitchen", pos=(-0.9, 0.4, 1.4), dir="S", lens=26),
    # hallway: x −1.2..1.2, y −1..3.2 (Lena's door in the north wall)
    "hall_coats": dict(room="hall", pos=(-1.0, 0.1, 1.5), dir="E", lens=20, shift=-0.05),
    "hall_corridor": dict(room="hall", pos=(0.0, 0.5, 1.55), dir="N", lens=22, shift=-0.275),
    # a step in front of the corridor's map
    "cu_map": dict(room="hall", pos=(0.955, 2.406, 1.716), dir="N", lens=40),
    "hall_turntable": dict(room="hall", pos=(0.02, 0.85, 0.66), dir="N", lens=35, shift=-0.05),
    # the corridor's sideboard, looking down onto its top from half a metre above it
    "hall_sideboard": dict(room="hall", pos=(0.76, 2.436, 0.914), dir="N", lens=35, pitch=-48),
    # bedroom: x −1.8..3.5, y −1.5..2.8
    "bedroom": dict(room="bedroom", pos=(0.0, -1.2, 1.1), dir="N", lens=20),
    "bedroom_desk": dict(room="bedroom", pos=(-0.8, 1.3, 0.8), dir="N", lens=32),
    "cu_calendar": dict(room="bedroom", pos=(-0.8, 1.3, 0.8), dir="N", lens=32, region=(0.11, 0.027, 0.47, 0.342)),
    "bedroom_bed": dict(room="bedroom", pos=(-0.2, -0.6, 1.35), dir="E", lens=22),
    "cu_drawings": dict(room="bedroom", pos=(2.4, -0.2, 1.55), dir="E", lens=35),
    "bedroom_nightstand": dict(room="bedroom", pos=(2.3, 1.0, 0.62), dir="E", lens=40, shift=-0.05),
}
