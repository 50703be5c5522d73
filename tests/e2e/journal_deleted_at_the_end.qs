# A journal file deleted behind the program, and the program ended before any posting wrote it back:
# the end writes the journal that the program holds back to its file and says so, so that the next
# start shows every entry and the next number after them. The no-tax edition by the menu's end button,
# the tax edition by the journal screen's close box after the menu's journal button said that the file
# was deleted.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
file remove data03ca.txt
click form2.Command6
click Form13.Command7
echo not reached: the program has ended
restart
show messages
show file data03ca.txt
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show messages
show form2.MSFlexGrid1(3)
show form2.Label12
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
file remove data03ca2.txt
click Form25.Command3
click Form19.Command5
show messages
close Form25
restart
show messages
show file data03ca2.txt
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show messages
show Form25.MSFlexGrid1(3)
show Form25.Label14
