// Overlay rectangles are fractions of the photo: [x, y, width, height].

export function rectStyle(rect: readonly number[] | undefined): string {
  const [x = 0, y = 0, w = 0, h = 0] = rect ?? [];
  return `left:${x * 100}%;top:${y * 100}%;width:${w * 100}%;height:${h * 100}%`;
}
