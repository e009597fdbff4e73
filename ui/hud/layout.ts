// Sizes of the play screen that follow from the viewport.

/** The columns layout gives the scene this much of the width, the panels share the rest. */
export function sceneColumnWidth(viewportWidth: number, viewportHeight: number, sceneAspect: number): number {
  return Math.min(viewportHeight * Math.min(sceneAspect, 0.75), viewportWidth * 0.56);
}

/** Panels go compact on short screens and when the left panel is squeezed. */
export function isCompact(viewportHeight: number, sidePanelWidth: number): boolean {
  return viewportHeight <= 600 || (sidePanelWidth > 0 && sidePanelWidth < 200);
}
