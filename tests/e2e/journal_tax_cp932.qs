# The registry file names 270 with a byte that code page 932 cannot decode, so its name reads back
# with a character that the journal file cannot hold: a posting on 270 is refused with the posting's
# message before anything is written (no cell, no list selection, no file), and the boxes keep their
# text. The counter file says 0, which counts as 1: the posting after the two entries takes row 3.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show Form25.Label14
select Form25.List1 免税
select Form25.List2 免税
type Form25.Text1 410
type Form25.Text2 270
type Form25.Text3 100
type Form25.Text5 12000
type Form25.Text6 ソフト購入
click Form25.Command2
show messages
show Form25.List1
show Form25.List2
show Form25.Text2
show Form25.Text6
show Form25.Label14
expect Form25.MSFlexGrid1(3,0) 
echo -- the same entry on 310
type Form25.Text2 310
click Form25.Command2
show messages
show Form25.MSFlexGrid1(3,0)
show Form25.MSFlexGrid1(3,3)
show Form25.MSFlexGrid1(3,4)
show Form25.MSFlexGrid1(3,7)
show Form25.Label14
